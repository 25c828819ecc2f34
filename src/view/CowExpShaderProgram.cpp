#include "view/CowExpShaderProgram.h"

#include "CFG/Global.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/I_VertexArray.h"
#include "rules/Globals.h"

#include <GL/glew.h>

namespace Tarvel {

CowExpShaderProgram::CowExpShaderProgram(const MatSys::ShaderParams& params)
    : SoftwareShaderProgram(params) {}

CowExpShaderProgram::~CowExpShaderProgram() = default;

bool CowExpShaderProgram::beginUsing(const MatSys::ShaderParams*) {
    if (!m_meshPrepared) {
        // The mesh may not be loaded yet (or be misnamed): then it is drawn as it is and looked
        // for again next time, instead of dereferencing nothing.
        const ModelSys::ModelSystemFacade* facade = Globals::instance().modelSystem;
        const ModelSys::Mesh* mesh =
            facade ? facade->getMeshStore()->get(CFG::get("COWEXP_MESH_NAME")) : nullptr;
        Render::I_VertexArray* array = mesh ? mesh->getVertexArray() : nullptr;
        if (array) {
            array->setUseVertexInfoAsTextureInfo(true);
            m_meshPrepared = true;
        }
    }
    glColor4ub(255, 255, 255, 255);
    return true;
}

void CowExpShaderProgram::endUsing() {}

} // namespace Tarvel

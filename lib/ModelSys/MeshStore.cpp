#include "ModelSys/MeshStore.h"

#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStoreIterator.h"
#include "Render/I_VertexArray.h"

namespace ModelSys {

MeshStore::MeshStore(Render::I_CreateVertexArray* factory) : ObjectStore("MeshStore", factory) {}

// The meshes point into the arrays, so they are deleted first: the store they are kept in is
// a base and would otherwise outlive the arrays.
MeshStore::~MeshStore() {
    ObjectStore::clear();
}

Render::I_VertexArray* MeshStore::createVertexArray(int bytes, bool writeOnly) {
    if (!getMaker()) {
        return nullptr;
    }
    Render::I_VertexArray* array = getMaker()->createVertexArray(bytes, writeOnly);
    if (array) {
        m_arrays.emplace_back(array);
    }
    return array;
}

Mesh* MeshStore::get(const std::string& name) const {
    return find(name);
}

bool MeshStore::destory(const std::string& name) {
    return destroy(name);
}

} // namespace ModelSys

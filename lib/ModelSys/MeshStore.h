#pragma once

#include "Render/I_CreateVertexArray.h"
#include "Util/NamePtrStore.h"
#include "Util/ObjectStore.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {
class I_VertexArray;
}

namespace ModelSys {

class Mesh;
class MeshStoreIterator;

// The meshes of the model system by name, and every vertex array made for them. The store owns
// both; arrays are made through the render controller's factory, which is the store's maker.
class MeshStore : public Render::I_CreateVertexArray,
                  public Util::ObjectStore<Mesh, Render::I_CreateVertexArray, MeshStoreIterator> {
public:
    explicit MeshStore(Render::I_CreateVertexArray* factory);
    // Deletes the meshes, then the arrays.
    ~MeshStore() override;

    // Asks the factory and keeps the array (null when none could be made).
    Render::I_VertexArray* createVertexArray(int bytes, bool writeOnly) override;
    virtual Mesh* get(const std::string& name) const;
    virtual bool destory(const std::string& name);

private:
    // Meshes are added, never made on request; this keeps the base's lookup out of reach
    // rather than hidden.
    using ObjectStore::get;

    std::vector<std::unique_ptr<Render::I_VertexArray>> m_arrays;
};

} // namespace ModelSys

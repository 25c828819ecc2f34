#pragma once

#include "Render/I_CreateVertexArray.h"
#include "Util/NamePtrStore.h"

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
// both; arrays are made through the render controller's factory.
class MeshStore : public Render::I_CreateVertexArray {
public:
    explicit MeshStore(Render::I_CreateVertexArray* factory);
    MeshStore(const MeshStore&) = delete;
    MeshStore& operator=(const MeshStore&) = delete;
    // Deletes the meshes, then the arrays.
    ~MeshStore() override;

    // Asks the factory and keeps the array (null when none could be made).
    Render::I_VertexArray* createVertexArray(int bytes, bool writeOnly) override;
    virtual bool exists(const std::string& name) const;
    virtual Mesh* get(const std::string& name) const;
    // Takes ownership unless the name is taken; returns the stored mesh, or null.
    virtual Mesh* add(const std::string& name, Mesh* mesh);
    virtual bool destory(const std::string& name);
    virtual void clear();
    virtual std::unique_ptr<MeshStoreIterator> getIterator() const;

private:
    // Declared before the meshes that point into them, so that they outlive the meshes.
    std::vector<std::unique_ptr<Render::I_VertexArray>> m_arrays;
    Util::NamePtrStore<Mesh> m_meshes;
    Render::I_CreateVertexArray* m_factory;
};

} // namespace ModelSys

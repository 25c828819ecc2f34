/*
 * Keeps meshes under names in a name-pointer store and owns every vertex array it hands out, so
 * that the arrays the meshes point into live as long as the store does. Lookups, adds, removals
 * and clearing pass straight to the name store, and the iterator is built over it.
 */
#include "ModelSys/MeshStore.h"

#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStoreIterator.h"
#include "Render/I_VertexArray.h"

namespace ModelSys {

MeshStore::MeshStore(Render::I_CreateVertexArray* factory)
    : m_meshes("MeshStore"), m_factory(factory) {}

MeshStore::~MeshStore() = default;

Render::I_VertexArray* MeshStore::createVertexArray(int bytes, bool writeOnly) {
    // Without a factory nothing is made and nothing is kept. A made array stays owned here until
    // the store goes, even if no mesh ever uses it, since clear touches only the meshes.
    if (!m_factory) {
        return nullptr;
    }
    Render::I_VertexArray* array = m_factory->createVertexArray(bytes, writeOnly);
    if (array) {
        m_arrays.emplace_back(array);
    }
    return array;
}

bool MeshStore::exists(const std::string& name) const {
    return m_meshes.exists(name);
}

Mesh* MeshStore::get(const std::string& name) const {
    return m_meshes.get(name);
}

Mesh* MeshStore::add(const std::string& name, Mesh* mesh) {
    return m_meshes.add(name, mesh);
}

bool MeshStore::destory(const std::string& name) {
    return m_meshes.destroy(name);
}

void MeshStore::clear() {
    m_meshes.clear();
}

std::unique_ptr<MeshStoreIterator> MeshStore::getIterator() const {
    return std::make_unique<MeshStoreIterator>(m_meshes);
}

} // namespace ModelSys

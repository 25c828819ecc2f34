/*
 * Holds one span of a vertex array, given by its first index and size, together with a material;
 * the default destructor frees neither pointer.
 */
#include "ModelSys/Mesh.h"

namespace ModelSys {

Mesh::Mesh(Render::I_VertexArray* vertexArray, int first, int size, MatSys::Material* material)
    : m_vertexArray(vertexArray), m_first(first), m_size(size), m_material(material) {}

Mesh::~Mesh() = default;

Render::I_VertexArray* Mesh::getVertexArray() const { return m_vertexArray; }

int Mesh::getFirst() const { return m_first; }

int Mesh::getSize() const { return m_size; }

MatSys::Material* Mesh::getMaterial() const { return m_material; }

} // namespace ModelSys

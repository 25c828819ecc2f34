#pragma once

#include "ModelSys/Mesh.h"
#include "Util/NamePtrStoreIterator.h"

namespace ModelSys {

// Walks the (name, mesh) pairs of a mesh store in name order.
class MeshStoreIterator : public Util::NamePtrStoreIterator<Mesh> {
public:
    using Util::NamePtrStoreIterator<Mesh>::NamePtrStoreIterator;
};

} // namespace ModelSys

#pragma once

#include "Util/NamePtrStore.h"

namespace MatSys {

class Material;

// Walks the (name, material) pairs of a material store in name order.
class MaterialStoreIterator : public Util::NamePtrStoreIterator<Material> {
public:
    using Util::NamePtrStoreIterator<Material>::NamePtrStoreIterator;
};

} // namespace MatSys

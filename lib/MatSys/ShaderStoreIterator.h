#pragma once

#include "Util/NamePtrStore.h"

namespace MatSys {

class I_Shader;

// Walks the (name, shader) pairs of a shader store in name order.
class ShaderStoreIterator : public Util::NamePtrStoreIterator<I_Shader> {
public:
    using Util::NamePtrStoreIterator<I_Shader>::NamePtrStoreIterator;
};

} // namespace MatSys

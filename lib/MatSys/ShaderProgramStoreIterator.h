#pragma once

#include "Util/NamePtrStore.h"

namespace MatSys {

class I_ShaderProgram;

// Walks the (name, program) pairs of a shader program store in name order.
class ShaderProgramStoreIterator : public Util::NamePtrStoreIterator<I_ShaderProgram> {
public:
    using Util::NamePtrStoreIterator<I_ShaderProgram>::NamePtrStoreIterator;
};

} // namespace MatSys

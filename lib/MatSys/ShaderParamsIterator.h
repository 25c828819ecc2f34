#pragma once

#include "MatSys/ShaderParam.h"
#include "Util/BasicStore.h"

#include <string>

namespace MatSys {

// Walks the parameters of a parameter set in name order; once done it yields an unnamed,
// empty parameter.
class ShaderParamsIterator : public Util::BasicStoreIterator<std::string, ShaderParam> {
public:
    using Util::BasicStoreIterator<std::string, ShaderParam>::BasicStoreIterator;
};

} // namespace MatSys

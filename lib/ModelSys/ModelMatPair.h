#pragma once

#include <utility>

namespace MatSys {
class Material;
}

namespace ModelSys {

class Model;

// A model and the material it is drawn with (null: the model's own materials).
using ModelMatPair = std::pair<Model*, MatSys::Material*>;

} // namespace ModelSys

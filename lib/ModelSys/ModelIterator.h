#pragma once

#include "Util/I_Iterator.h"

namespace ModelSys {

class Model;

// Walks the children of a model.
class ModelIterator : public Util::I_Iterator<Model*> {};

} // namespace ModelSys

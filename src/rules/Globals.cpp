#include "rules/Globals.h"

namespace Tarvel {

Globals::Vars Globals::VARS;

} // namespace Tarvel

#pragma once

// Umbrella header of the Util library.
#include "Util/ConversionError.h"
#include "Util/Fatal.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"

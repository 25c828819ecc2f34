#pragma once

// Umbrella header of the RNG library.
#include "RNG/I_Random.h"
#include "RNG/RandUniversal.h"

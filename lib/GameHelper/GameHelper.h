#pragma once

// Umbrella header of the GameHelper library.
#include "GameHelper/FrameOfReference.h"
#include "GameHelper/GHUtil.h"
#include "GameHelper/Spatial.h"

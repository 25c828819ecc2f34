#pragma once

// Umbrella header of the GameCore library.
#include "GameCore/EventTimer.h"
#include "GameCore/FlagTimer.h"
#include "GameCore/FrameOfReference.h"
#include "GameCore/GHUtil.h"
#include "GameCore/SVB.h"
#include "GameCore/SlewedValue.h"
#include "GameCore/Spatial.h"
#include "GameCore/Timer.h"
#include "GameCore/TimerBase.h"

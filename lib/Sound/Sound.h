#pragma once

#include "Sound/I_SoundController.h"
#include "Sound/NullSoundController.h"

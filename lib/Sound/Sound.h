#pragma once

#include "Sound/I_SoundController.h"

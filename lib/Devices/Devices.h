#pragma once

#include "Devices/DeviceRegistry.h"
#include "Devices/Joypad.h"
#include "Devices/JoypadStrings.h"
#include "Devices/KeyboardStrings.h"
#include "Devices/Mouse.h"
#include "Devices/MouseStrings.h"
#include "Devices/NameMapping.h"

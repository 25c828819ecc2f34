#pragma once

#include "Input/ActionId.h"
#include "Input/I_RelativeScreenAreaFactory.h"
#include "Input/I_ScreenArea.h"
#include "Input/I_ScreenAreaRenderer.h"
#include "Input/InputController.h"
#include "Input/InputHandler.h"
#include "Input/ScreenArea.h"
#include "Input/ScreenAreaController.h"
#include "Input/Switch.h"
#include "Input/SwitchController.h"
#include "Input/TriggerId.h"
#include "Input/TriggerIdStrings.h"

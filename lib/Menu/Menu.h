#pragma once

// Umbrella header of the Menu library.
#include "Menu/CallBackInfo.h"
#include "Menu/MenuController.h"
#include "Menu/MenuItem.h"
#include "Menu/MenuItemChoice.h"
#include "Menu/MenuItemHelper.h"
#include "Menu/MenuItemMultiChoice.h"
#include "Menu/MenuPage.h"
#include "Menu/MenuPageBuilder.h"
#include "Menu/MenuPageWithExitCallBack.h"

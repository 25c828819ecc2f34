#pragma once

// Umbrella header of the GameHelper library.
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/I_MenuView.h"
#include "GameHelper/ImageFader.h"
#include "GameHelper/ImageView.h"
#include "GameHelper/MenuLogicHelper.h"
#include "GameHelper/MenuScreenArea.h"
#include "GameHelper/MenuView.h"
#include "GameHelper/RenderHelper.h"
#include "GameHelper/ScreenImage.h"
#include "GameHelper/ScreenImageMaker.h"
#include "GameHelper/ScreenWatcher.h"
#include "GameHelper/SimpleDrawable.h"
#include "GameHelper/SlideshowView.h"
#include "GameHelper/TextView.h"
#include "GameHelper/ViewBoxHelper.h"

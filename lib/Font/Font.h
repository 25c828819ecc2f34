#pragma once

// Umbrella header of the Font library.
#include "Font/FontManager.h"
#include "Font/I_Font.h"
#include "Font/I_FontManager.h"
#include "Font/ScaledFont.h"
#include "Font/TextureFont.h"

#pragma once

#include "MatSys/TextureID.h"

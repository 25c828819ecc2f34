#pragma once

#include "MatSys/Material.h"
#include "MatSys/TextureID.h"

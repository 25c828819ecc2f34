#pragma once

#include "Geom/Rect.h"
#include "Geom/Triangulate2D.h"

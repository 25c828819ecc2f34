#pragma once

#include "Geom/Triangulate2D.h"

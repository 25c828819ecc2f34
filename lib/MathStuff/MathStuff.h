#pragma once

// Umbrella header of the MathStuff library.
#include "MathStuff/AxisRotation.h"
#include "MathStuff/Matrix4x4.h"
#include "MathStuff/Orientation.h"
#include "MathStuff/PointsString.h"
#include "MathStuff/PointsStringXY.h"
#include "MathStuff/PointsStringZY.h"
#include "MathStuff/Vector3.h"

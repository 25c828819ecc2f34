#pragma once

#include "ModelSys/Mesh.h"

#pragma once

#include "SAL/salController.h"

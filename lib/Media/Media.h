#pragma once

#include "Media/TGA.h"

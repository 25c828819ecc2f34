#pragma once

// Umbrella header of the Files library.
#include "Files/TextFile.h"

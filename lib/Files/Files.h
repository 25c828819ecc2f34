#pragma once

// Umbrella header of the Files library.
#include "Files/FileContents.h"
#include "Files/TextFile.h"

#pragma once

// Umbrella header of the Files library.
#include "Files/FileContents.h"
#include "Files/ReplaceFile.h"
#include "Files/TextFile.h"

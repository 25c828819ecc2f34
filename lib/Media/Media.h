#pragma once

#include "Media/OGGFile.h"
#include "Media/SoundFileSource.h"
#include "Media/TGA.h"
#include "Media/WAVFile.h"

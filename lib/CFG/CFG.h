#pragma once

// Umbrella header of the CFG library.
#include "CFG/FileProblem.h"
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "CFG/KeyCatalog.h"
#include "CFG/Problem.h"
#include "CFG/WrittenEntries.h"

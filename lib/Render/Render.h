#pragma once

#include "Render/I_CreateRenderBuffer.h"
#include "Render/I_CreateVertexArray.h"
#include "Render/I_EffectsController.h"
#include "Render/I_RenderAbilities.h"
#include "Render/I_RenderBuffer.h"
#include "Render/I_RenderController.h"
#include "Render/I_RenderQueue.h"
#include "Render/I_VertexArray.h"
#include "Render/ViewData.h"

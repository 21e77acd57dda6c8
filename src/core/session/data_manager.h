#pragma once

// The state that outlives scenes. Reply handlers write it, screens read it; main thread only.

#include "core/session/game_play_data.h"
#include "core/session/ui_data.h"

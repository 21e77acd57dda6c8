#pragma once

// How a turn ended, as the players are told. HIT and MISS are about a bull's-eye target.
enum class SHOT_RESULT { GOAL, MISSED, TIMEOUT, SAVED, STOPPER, HIT, MISS };

/*
 * Maps each shot result to its banner at compile time if need be, with no state, so that MISSED
 * reads as OUT while MISS keeps its own word.
 */
#pragma once

#include "match/shot_result.h"
#include "online_match/hud/in_game_communication.h"

// The banner that announces how a shot ended.
constexpr FEEDBACKS BannerFor(SHOT_RESULT result) {
  switch (result) {
    case SHOT_RESULT::GOAL: return FEEDBACKS::GOAL;
    case SHOT_RESULT::MISSED: return FEEDBACKS::OUT;
    case SHOT_RESULT::TIMEOUT: return FEEDBACKS::TIME_OUT;
    case SHOT_RESULT::SAVED: return FEEDBACKS::SAVED;
    case SHOT_RESULT::STOPPER: return FEEDBACKS::STOPPER;
    case SHOT_RESULT::HIT: return FEEDBACKS::HIT;
    // Shares the return below, which also catches values outside the enum.
    case SHOT_RESULT::MISS: break;
  }
  return FEEDBACKS::MISS;
}

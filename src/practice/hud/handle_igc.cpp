#include "practice/hud/handle_igc.h"

#include "online_match/hud/crowd_sounds.h"

namespace {

FEEDBACKS BannerFor(SHOT_RESULT result) {
  switch (result) {
    case SHOT_RESULT::GOAL: return FEEDBACKS::GOAL;
    case SHOT_RESULT::MISSED: return FEEDBACKS::OUT;
    case SHOT_RESULT::TIMEOUT: return FEEDBACKS::TIME_OUT;
    case SHOT_RESULT::SAVED: return FEEDBACKS::SAVED;
    case SHOT_RESULT::STOPPER: return FEEDBACKS::STOPPER;
    case SHOT_RESULT::HIT: return FEEDBACKS::HIT;
    case SHOT_RESULT::MISS: break;
  }
  return FEEDBACKS::MISS;
}

}  // namespace

void HandleIGC::ShotResultLogic(SHOT_RESULT shotResult, bool isMyTurn) const {
  // A match's crowd is silent about a blocked shot; here it counts as a miss.
  PlayCrowdSound(shotResult == SHOT_RESULT::STOPPER ? SHOT_RESULT::MISSED : shotResult, isMyTurn);
  ShowIGC(BannerFor(shotResult));
}

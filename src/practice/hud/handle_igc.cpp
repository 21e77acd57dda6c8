#include "practice/hud/handle_igc.h"

#include "online_match/hud/crowd_sounds.h"
#include "online_match/hud/result_banner.h"

void HandleIGC::ShotResultLogic(SHOT_RESULT shotResult, bool isMyTurn) const {
  // A match's crowd is silent about a blocked shot; here it counts as a miss.
  PlayCrowdSound(shotResult == SHOT_RESULT::STOPPER ? SHOT_RESULT::MISSED : shotResult, isMyTurn);
  ShowIGC(BannerFor(shotResult));
}

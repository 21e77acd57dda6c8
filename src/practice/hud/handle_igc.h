#pragma once

#include "match/shot_result.h"
#include "online_match/hud/in_game_communication.h"

// Turns the results of practice into banners and the onlookers' reactions.
class HandleIGC {
 public:
  explicit HandleIGC(engine::Ref<InGameCommunication> banners) : inGameCommunication(std::move(banners)) {}

  void ShotResultLogic(SHOT_RESULT shotResult, bool isMyTurn) const;
  void ShowIGC(FEEDBACKS feedBack) const { inGameCommunication->AddFeedback(feedBack, true); }
  bool IGCPresent() const { return inGameCommunication->IGCPresent(); }
  // Drops the banners that are still waiting.
  void SwitchOffIGC() const { inGameCommunication->ClearQueue(); }

 private:
  engine::Ref<InGameCommunication> inGameCommunication;
};

#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// A panel that leads to the store's voting page.
class VoteForUs : public engine::Behaviour {
 private:
  void OnStart() override;
  void OnVoteButtonPressed();
  void OnCloseButtonPressed();

  engine::Button closeButton = Field("closeButton");
  engine::Button voteButton = Field("voteButton");
};

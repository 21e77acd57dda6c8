#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "online_match/matchmaking/shuffle.h"

// The card of one of a match's two players: his picture and his name.
class PlayerMatchMaking : public engine::Behaviour {
 public:
  static int GetMatchCost(int tier);

  // Spins the card's reel.
  void SearchOpponent();
  // For the opponent it fetches his picture and stops the reel on it; `opponentSeq` runs when the reel
  // stands.
  void SetPlayerData(bool isPlayer, std::function<void()> opponentSeq = {});
  // Shows the opponent as the session has him.
  void SetOpponentData();
  // Shows the game's own picture for the name on the card, if it has one.
  void ApplyImage();

 private:
  void SetName(std::string_view playerName);
  void ShowOpponentPicture(const engine::Picture& picture);

  engine::Image profile = Field("profile");
  engine::Text name = Field("name");
  // Absent on a card without a reel.
  engine::Ref<Shuffle> shuffleAnimation = Field("shuffleAnimation").Or(engine::Ref<Shuffle>());
};

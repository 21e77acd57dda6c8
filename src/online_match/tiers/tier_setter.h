#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// What a tier's card shows.
struct Tier {
  Tier(bool open, int unlocksAt, int tierLevel, std::string backgroundID, std::string emblemID);

  bool isOpen;
  int unlocksAt;  // The player level that opens it.
  int tierLevel;
  int entryCost;
  int reward;
  std::string backgroundID;
  std::string emblemID;
};

// One card of the tier screen.
class TierSetter : public engine::Behaviour {
 public:
  // The play button calls `action` with the tier's level.
  void SetTier(const Tier& tier, std::function<void(int)> action);
  void SetOnlinePlayersText(std::string text);

  const engine::Button playButton = Field("playButton");

 private:
  // A card that the player cannot pay for looks it at once, and again as soon as the coins cover it.
  void OnUpdate() override;
  void ShowAffordability();

  int entryCost = 0;
  std::optional<bool> shownAffordable;

  engine::Image backgroundImage = Field("backgroundImage");
  engine::Image emblemImage = Field("emblemImage");
  engine::Object backgroundLockOverlay = Field("backgroundLockOverlay");
  engine::Text unlocksAtText = Field("unlocksAtText");
  engine::Text tierLevel = Field("tierLevel");
  engine::Text rewardText = Field("rewardText");
  engine::Text entryFee = Field("entryFee");
  engine::Text onlinePlayersText = Field("onlinePlayersText");
};

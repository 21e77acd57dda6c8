#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "online_match/tiers/tier_setter.h"

// The tier screen: it deals the cards and keeps their player counts.
class TierData : public engine::Behaviour {
 public:
  void UpdateOnlinePlayersText();

 private:
  void OnStart() override;

  engine::Object spawnTransform = Field("spawnTransform");
  engine::Object tierList = Field("tierList");
  engine::Button backButton = Field("backButton");
  engine::Button practiceButton = Field("practiceButton");
  // From tier 1 up.
  std::vector<engine::Ref<TierSetter>> cards;
};

// Lets a control reveal a tier screen that its scene holds ready.
class TierCanvasManager : public engine::Behaviour {
 public:
  void EnableTierScreen() { TierScreen.SetActive(true); }

 private:
  engine::Object TierScreen = Field("tierScreen");
};

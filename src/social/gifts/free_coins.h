#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

class ScreenManager;
class ScreenAnimations;

// The home screen's free-coins offer. It comes by itself when the free coins are due or the player has next
// to none, so that a broke player can go back into matches from home; a tap asks the server for them, shows
// what came and puts the offer away.
class FreeCoins : public engine::Behaviour {
 public:
  // Below this the offer shows whatever the time.
  static constexpr std::int64_t kThreshold = 200;
  static constexpr float kHideDelay = 1.5f;

  void ButtonAction();
  void GetFreeCoins(bool success);
  void BackTransit();

  // Whether the offer should show itself now.
  static bool IsDue();

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Ref<ScreenManager> screenManager;
  // The offer itself, with its own way in and out. It is left inactive while it stays away.
  engine::Widget panel = Field("panel");
  engine::Ref<ScreenAnimations> transitEffect = Field("transitEffect");
  engine::Button freeButton = Field("freeButton");
  // The line of the coins gained, and its text.
  engine::Object coinLine = Field("coinLine");
  engine::Text coinText = Field("coinText");
  bool autoPopUp = Field("autoPopUp").Or(true);
  std::int64_t prevCoins = 0;
};

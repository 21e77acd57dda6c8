#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/home/top_bar/top_panel_user_setter.h"

// The bar with the player's picture and balances. Its counters follow the profile.
class TopPanel : public engine::Behaviour {
 public:
  // The newest bar.
  static inline engine::Ref<TopPanel> instance;

  static constexpr int kCoins = 0;
  static constexpr int kGems = 1;

  // Counts from what is shown to the profile's balance, taking over from a count that is under way.
  void UpdateCurrency(int currencyType);
  void UpdateLevel();
  void EnableDisableProfileButton(bool isEnabling) { profileButton.SetInteractable(isEnabling); }
  void SpawnProfile();

  const engine::Ref<TopPanelUserSetter> topPanelUserSetter = Field("topPanelUserSetter");
  // Others may write these; the next count starts from what they wrote.
  const engine::Text coinsField = Field("coinsField");
  const engine::Text cashField = Field("cashField");

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void CoinChange() { UpdateCurrency(kCoins); }
  void GemChange() { UpdateCurrency(kGems); }
  void Count(const engine::Text& field, std::int64_t balance, engine::Task& count);
  engine::Routine LerpValue(std::int64_t start, std::int64_t end, engine::Text field);
  engine::Routine GlareCoroutine();

  engine::Template profilePanel = Field("profilePanel");
  engine::Button profileButton = Field("profileButton");
  engine::Button premiumCurrencyButton = Field("premiumCurrencyButton");
  engine::Button generalCurrencyButton = Field("generalCurrencyButton");
  engine::Ref<engine::Animator> gemAnim = Field("gemAnim");
  engine::Ref<engine::Animator> coinAnim = Field("coinAnim");
  float animWait = Field("animWait");
  float animRepeatTime = Field("animRepeatTime");

  engine::Task coinCount, gemCount, glints;
};

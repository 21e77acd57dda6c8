/*
 * Builds the tier screen when it starts: one card per tier, each with TierSelection as its action,
 * then the player counts and the buttons.
 */
#include "online_match/tiers/tier_data.h"

#include "core/records/asset_keys/prefabs.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "online_match/tiers/game_play_login.h"
#include "online_match/tiers/tier_game_mode.h"
#include "ui/home/tab_switch.h"

REGISTER_BEHAVIOUR(TierData);
REGISTER_BEHAVIOUR(TierCanvasManager);

namespace {

constexpr int kThirdTierLevel = 4;

std::vector<Tier> TiersFor(int playerLevel) {
  return {{true, 0, 1, "1", "1"},
          {true, 0, 2, "2", "2"},
          {playerLevel >= kThirdTierLevel, kThirdTierLevel, 3, "3", "3"}};
}

}  // namespace

void TierData::OnStart() {
  const int level = DataManager::UIData::playerDetails.level;
  for (const Tier& tier : TiersFor(level)) {
    cards.push_back(engine::Instantiate<TierSetter>(Prefabs::tier, spawnTransform));
    cards.back()->SetTier(tier, GamePlayLogin::TierSelection);
  }
  // Has to follow the loop, since it fills in only cards that exist.
  UpdateOnlinePlayersText();
  tierList.Set("fillsScreen", level < TierGameMode::kUnlockLevel);

  backButton.OnClick().Add(this, [] { TabSwitch::Instance->ShowHome(); });
  practiceButton.OnClick().Add(GamePlayLogin::PracticeMode);
}

void TierData::UpdateOnlinePlayersText() {
  const std::vector<int>& counts = DataManager::UIData::tierPlayersCount;
  // Card and count are paired by position. With three cards and two counts, the third card keeps
  // its text.
  for (std::size_t i = 0; i < std::min(cards.size(), counts.size()); ++i) {
    cards[i]->SetOnlinePlayersText(engine::LocaliseNumber(counts[i]));
  }
}

/*
 * Changes the player's balances and derives display values from the shared state. Coins and gems
 * take the same path: the balance is altered first, then the event is raised with the amount, then
 * the result is saved. The medal bar's caption and fill ask the same question about the season, so
 * they agree on when it is complete.
 */
#include "core/session/ui_data.h"

#include <algorithm>

#include "base/log.h"
#include "core/cache/user_local_data_util.h"
#include "engine/assets/localisation.h"

namespace DataManager::UIData {
namespace {

constexpr int kMedalsPerReward = 25;

bool IsSeasonCompleted() {
  // With 30 rewards the season is complete at progress 29. The size is signed, so an empty list
  // gives -1 and progress 0 already counts as complete; without a season the answer is false.
  return seasonObject && seasonRewardProgress >= std::ssize(seasonObject->seasonRewards) - 1;
}

// The balance is saved even when a handler fails, or the player would lose it.
void AnnounceAndSave(const base::Event<std::int64_t>& change, std::int64_t amount) {
  base::log::Guard("Announcing a new balance", [&] { change.SafeInvoke(amount); });
  UserLocalDataUtil::UpdateCurrencyAndMatchesForUser();
}

}  // namespace

void AddCoins(std::int64_t coins) {
  playerDetails.currentCoins += coins;
  playerDetails.totalCoins += coins;
  AnnounceAndSave(coinChange, coins);
}

void AddGems(int gems) {
  playerDetails.cash += gems;
  AnnounceAndSave(gemChange, gems);
}

int GetBagType(std::string_view bagType) {
  const auto index = BagConstants::IndexOf(bagType);
  if (!index) base::log::Error("invalid bag type");
  return index.value_or(-1);
}

int GetUpdateBallsCount() {
  return static_cast<int>(std::ranges::count_if(playerDetails.ballDetails.ballDetailsContent,
                                                &BallDetailsContent::HasCardsForUpgrade));
}

// Stores the ids as they are now, so it has to be called again after the worn kit changes.
void Set_PStrikerModelProperties() { pStrikerModelId = playerDetails.WornKit().WornIds(); }

std::string GetSliderMedalText() {
  if (IsSeasonCompleted()) return engine::Localise("Completed");
  return fmt::format("{} / {}", medalsCount, kMedalsPerReward);
}

// The cast keeps the division from being done in integers: 10 medals give 0.4 and not 0. Nothing
// here caps the value at 1.
float GetSliderFill() { return IsSeasonCompleted() ? 1 : static_cast<float>(medalsCount) / kMedalsPerReward; }

}  // namespace DataManager::UIData

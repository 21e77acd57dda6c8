#include "core/session/ui_data.h"

#include <algorithm>

#include "base/log.h"

namespace DataManager::UIData {
namespace {

constexpr int kMedalsPerReward = 25;

bool IsSeasonCompleted() {
  return seasonObject && seasonRewardProgress >= std::ssize(seasonObject->seasonRewards) - 1;
}

void Announce(const base::Event<std::int64_t>& change, std::int64_t amount) {
  base::log::Guard("Announcing a new balance", [&] { change.SafeInvoke(amount); });
}

}  // namespace

void AddCoins(std::int64_t coins) {
  playerDetails.currentCoins += coins;
  playerDetails.totalCoins += coins;
  Announce(coinChange, coins);
}

void AddGems(int gems) {
  playerDetails.cash += gems;
  Announce(gemChange, gems);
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

void Set_PStrikerModelProperties() { pStrikerModelId = playerDetails.WornKit().WornIds(); }

std::string GetSliderMedalText() {
  if (IsSeasonCompleted()) return "Completed";
  return fmt::format("{} / {}", medalsCount, kMedalsPerReward);
}

float GetSliderFill() { return IsSeasonCompleted() ? 1 : static_cast<float>(medalsCount) / kMedalsPerReward; }

}  // namespace DataManager::UIData

#include "core/records/byte_converter.h"
#include "core/records/ui_constants.h"
#include "server/lobby/operations.h"

namespace server {
namespace {

using namespace NetworkConstants;

// An attribute or a ball, as far as upgrading goes.
struct Upgradable {
  int& level;
  int& cards;
  int& cardsRequired;
  int& coinsRequired;
};

// Pays the ladder's price for the next level, if there is one and the player has the cards and the coins.
bool Raise(const Upgradable& item, const std::vector<StatsLevel>& ladder, UserDetails& profile) {
  const auto next = std::ranges::find(ladder, item.level + 1, &StatsLevel::level);
  if (next == ladder.end() || item.level + 1 > UpgradeRules::kHighestLevel || item.cards < next->cards ||
      profile.currentCoins < next->valueInCoins) {
    return false;
  }
  ++item.level;
  item.cards -= next->cards;
  profile.currentCoins -= next->valueInCoins;
  if (const auto following = std::next(next); following != ladder.end()) {
    item.cardsRequired = following->cards;
    item.coinsRequired = following->valueInCoins;
  }
  return true;
}

// Both give the changed part of the profile, packed; nothing when there is no such upgrade to be had.
std::optional<base::Bytes> UpgradeAttribute(std::string_view id, const Stats& prices, UserDetails& profile) {
  const auto& ids = UIConstants::attributeIds;
  const std::size_t index = std::ranges::find(ids, id) - ids.begin();
  if (index == ids.size()) return std::nullopt;

  UserPlayingAttributes& all = profile.userPlayingAttributes;
  auto& own = *std::array{&all.power, &all.accuracy, &all.curve, &all.goalKeeping}[index];
  const auto& ladder =
      *std::array{&prices.shotPower, &prices.accuracy, &prices.curve, &prices.goalKeeping}[index];
  if (!Raise({own.playerLevel, own.cards, own.cardsRequired, own.coinsRequired}, ladder.levels, profile)) {
    return std::nullopt;
  }
  ++own.totalLevel;
  return ByteConverter::Compress(all);
}

std::optional<base::Bytes> UpgradeBall(std::string_view id, const UpgradeRules& rules, UserDetails& profile) {
  BallDetails& balls = profile.ballDetails;
  const auto ball = std::ranges::find(balls.ballDetailsContent, id, &BallDetailsContent::id);
  if (ball == balls.ballDetailsContent.end()) return std::nullopt;

  // A level raises the stat that the ball names, or the next one that is not at the top yet.
  const std::array bonuses{&ball->stats.power, &ball->stats.accuracy, &ball->stats.curve};
  std::size_t index = static_cast<std::size_t>(std::clamp(ball->nextAttribute, 0, 2));
  for (std::size_t tried = 0; *bonuses[index] >= UpgradeRules::kHighestBallStat; index = (index + 1) % 3) {
    if (++tried > bonuses.size()) return std::nullopt;
  }
  if (!Raise({ball->level, ball->attributeCardsCount, ball->cardsRequired, ball->coinsRequired},
             rules.LadderOf(ball->type), profile)) {
    return std::nullopt;
  }
  ++*bonuses[index];
  ball->nextAttribute = static_cast<int>((index + 1) % bonuses.size());
  ++balls.totalBallUpgrades;
  if (balls.selectedBall.id == id) balls.selectedBall = *ball;
  return ByteConverter::Compress(balls);
}

}  // namespace

Reply UpgradeItem(const Request& request) {
  const std::string id = request.params.GetString(ITEM_UID);
  const Content& content = request.services.content;
  Player player = request.Sender();
  auto changed = UpgradeAttribute(id, content.customisation.stats, player.profile);
  if (!changed) changed = UpgradeBall(id, content.upgrades, player.profile);

  wire::Object reply{{SFSCustom::RESULT, changed.has_value()}, {ITEM_UID, id}};
  if (!changed) return reply;
  request.services.players.Save(player);
  return reply.Put(SFSCustom::JSON, *changed)
      .Put(CURRENT_COINS, player.profile.currentCoins)
      .Put(TOTAL_COINS, player.profile.totalCoins);
}

}  // namespace server

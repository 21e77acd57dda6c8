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

// Pays for the next level, if there is one and the player has the cards and the coins.
bool Raise(const Upgradable& item, const StatsAttributes& prices, UserDetails& profile) {
  const auto next = std::ranges::find(prices.levels, item.level + 1, &StatsLevel::level);
  if (next == prices.levels.end() || item.cards < item.cardsRequired ||
      profile.currentCoins < item.coinsRequired) {
    return false;
  }
  ++item.level;
  item.cards -= item.cardsRequired;
  profile.currentCoins -= item.coinsRequired;
  if (const auto following = std::next(next); following != prices.levels.end()) {
    item.cardsRequired = std::max(item.cardsRequired, following->cards);
    item.coinsRequired = std::max(item.coinsRequired, following->valueInCoins);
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
  if (!Raise({own.playerLevel, own.cards, own.cardsRequired, own.coinsRequired}, ladder, profile)) {
    return std::nullopt;
  }
  ++own.totalLevel;
  return ByteConverter::Compress(all);
}

std::optional<base::Bytes> UpgradeBall(std::string_view id, const Stats& prices, UserDetails& profile) {
  BallDetails& balls = profile.ballDetails;
  const auto ball = std::ranges::find(balls.ballDetailsContent, id, &BallDetailsContent::id);
  if (ball == balls.ballDetailsContent.end()) return std::nullopt;

  const std::array bonuses{&ball->stats.power, &ball->stats.accuracy, &ball->stats.curve};
  const std::size_t index = ball->nextAttribute % bonuses.size();
  const auto& ladder = *std::array{&prices.shotPower, &prices.accuracy, &prices.curve}[index];
  if (!Raise({ball->level, ball->attributeCardsCount, ball->cardsRequired, ball->coinsRequired}, ladder,
             profile)) {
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
  const Stats& prices = request.services.content.customisation.stats;
  Player player = request.Sender();
  auto changed = UpgradeAttribute(id, prices, player.profile);
  if (!changed) changed = UpgradeBall(id, prices, player.profile);

  wire::Object reply{{SFSCustom::RESULT, changed.has_value()}, {ITEM_UID, id}};
  if (!changed) return reply;
  request.services.players.Save(player);
  return reply.Put(SFSCustom::JSON, *changed)
      .Put(CURRENT_COINS, player.profile.currentCoins)
      .Put(TOTAL_COINS, player.profile.totalCoins);
}

}  // namespace server

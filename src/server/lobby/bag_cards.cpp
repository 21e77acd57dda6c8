/*
 * Draws a bag's cards against the player's live account, so a card is credited as soon as it is
 * drawn. RollAndPay picks the drop table and pays the coins, then has Bag draw until the kind's
 * card count is reached. A draw narrows the drops to ids that can still be used, picks one by
 * weight and hands it to Pay, which changes the profile and records the card. That record bars
 * repeats and ends the loop. The caller must save the player.
 */
#include "server/lobby/bag_cards.h"

#include "base/text.h"
#include "core/records/ui_constants.h"

namespace server {
namespace {

using namespace UIConstants;

// Which of the four attributes an id names; the size of the list for none.
std::size_t AttributeIndex(std::string_view id) {
  return std::ranges::find(attributeIds, id) - attributeIds.begin();
}

// The order of the pointers must match attributeIds, since the index comes from AttributeIndex;
// LadderOf relies on the same order. An unknown id gives an index past the end, on which at()
// throws.
UserPlayingAttributesContent& AttributeOf(UserPlayingAttributes& all, std::size_t index) {
  return *std::array{&all.power, &all.accuracy, &all.curve, &all.goalKeeping}.at(index);
}

const StatsAttributes& LadderOf(const Stats& stats, std::size_t index) {
  return *std::array{&stats.shotPower, &stats.accuracy, &stats.curve, &stats.goalKeeping}.at(index);
}

bool HasLevelAbove(const std::vector<StatsLevel>& ladder, int level) {
  return level < UpgradeRules::kHighestLevel &&
         std::ranges::find(ladder, level + 1, &StatsLevel::level) != ladder.end();
}

// Whether an upgrade could still raise one of the ball's stats.
bool CanRise(const BallDetailsContent& ball, const UpgradeRules& rules) {
  const auto& stats = ball.stats;
  return HasLevelAbove(rules.LadderOf(ball.type), ball.level) &&
         std::ranges::any_of(std::array{stats.power, stats.accuracy, stats.curve},
                             [](int stat) { return stat < UpgradeRules::kHighestBallStat; });
}

BallDetailsContent* OwnedBall(BallDetails& balls, std::string_view id) {
  const auto ball = std::ranges::find(balls.ballDetailsContent, id, &BallDetailsContent::id);
  return ball == balls.ballDetailsContent.end() ? nullptr : &*ball;
}

// The category of a piece of clothing, by the first three characters of its id.
SelectedAndEnabledIds* ClothesOf(PlayerKitAttributes& outfit, std::string_view id) {
  const std::string_view prefix = id.substr(0, 3);
  if (prefix == "104") return &outfit.shirt;
  if (prefix == "105") return &outfit.pant;
  if (prefix == "106") return &outfit.socks;
  if (prefix == "107") return &outfit.shoes;
  if (prefix == "108") return &outfit.gloves;
  return nullptr;
}

// An id of no clothing category counts as owned. IsMaxed then drops it, so a drawn asset never
// gives Pay a null category.
bool Owns(PlayerKitAttributes& outfit, const std::string& id) {
  const SelectedAndEnabledIds* const clothes = ClothesOf(outfit, id);
  return !clothes || std::ranges::find(clothes->enabledIds, id) != clothes->enabledIds.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& id) {
  if (std::ranges::find(list, id) == list.end()) list.push_back(id);
}

class Bag {
 public:
  Bag(Player& player, const Services& services)
      : player(player), profile(player.profile), services(services), rules(services.content.bags) {}

  // What a drop could still be for.
  std::vector<std::string> Candidates(const CardDrop& drop) {
    // Gems skip the filter below, so they can repeat within a bag and their drop stays open
    // however many cards are out.
    if (drop.card == BAG_CARD_CASH) return {rules.gemCardId};
    std::vector<std::string> ids = drop.ids;
    // An empty list stands for all four attributes here; for the other types that get this far it
    // leaves the drop without candidates.
    if (drop.card == BAG_CARD_PLAYER_ATTRIBUTE && ids.empty())
      ids.assign(attributeIds.begin(), attributeIds.end());
    std::erase_if(ids, [&](const std::string& id) { return IsDrawn(id) || IsMaxed(drop.card, id); });
    return ids;
  }

  void Draw(const std::vector<CardDrop>& drops) {
    std::vector<std::pair<const CardDrop*, std::vector<std::string>>> open;
    int totalWeight = 0;
    for (const CardDrop& drop : drops) {
      if (auto ids = Candidates(drop); !ids.empty()) {
        // Only drops with candidates add weight, so the share of a spent drop passes to the rest.
        totalWeight += drop.weight;
        open.emplace_back(&drop, std::move(ids));
      }
    }
    int draw = services.random.Range(0, totalWeight);
    // Takes the weights off the draw in turn until it falls below zero. With weights 5, 3 and 2
    // and a draw of 6, the first leaves 1 and the second -2, so the second drop is taken.
    const auto& [drop, ids] =
        *std::ranges::find_if(open, [&](const auto& entry) { return (draw -= entry.first->weight) < 0; });
    Pay(drop->card, services.random.Pick(ids), services.random.Range(drop->least, drop->most + 1));
  }

  void Pay(std::string_view card, const std::string& id, int amount) {
    if (card == BAG_CARD_COIN) {
      player.Earn(amount);
    } else if (card == BAG_CARD_CASH) {
      profile.cash += amount;
    } else if (card == BAG_CARD_PLAYER_ATTRIBUTE) {
      AttributeOf(profile.userPlayingAttributes, AttributeIndex(id)).cards += amount;
    } else if (card == BAG_CARD_BALL_ATTRIBUTE) {
      PayBall(id, amount);
    } else if (card == BAG_CARD_ASSET) {
      // One outfit may have the piece already, since IsMaxed rules out only what both own.
      for (PlayerKitAttributes* outfit : {&profile.maleStriker, &profile.femaleStriker}) {
        AddOnce(ClothesOf(*outfit, id)->enabledIds, id);
      }
      AddOnce(profile.unexploredAssetList, id);
    } else if (card == BAG_CARD_CONSUMABLE) {
      player.consumables.at(*base::ParseNumber<int>(id)) += amount;
    }
    cards.push_back({.value = std::to_string(amount), .cardId = id, .cardType = std::string(card)});
  }

  std::vector<CardDetailsContent> cards;

 private:
  bool IsDrawn(std::string_view id) const {
    return std::ranges::find(cards, id, &CardDetailsContent::cardId) != cards.end();
  }

  bool IsMaxed(std::string_view card, const std::string& id) {
    const Content& content = services.content;
    if (card == BAG_CARD_PLAYER_ATTRIBUTE) {
      const std::size_t index = AttributeIndex(id);
      return !HasLevelAbove(LadderOf(content.customisation.stats, index).levels,
                            AttributeOf(profile.userPlayingAttributes, index).playerLevel);
    }
    if (card == BAG_CARD_BALL_ATTRIBUTE) {
      // A ball that he lacks is what the card gives him, unless the shop sells it: its cards are then only
      // for those who bought it.
      const BallDetailsContent* const ball = OwnedBall(profile.ballDetails, id);
      if (!ball) {
        const ShopOffer* const offer = FindOffer(content.shop, id);
        return offer && offer->IsItem();
      }
      return !CanRise(*ball, content.upgrades);
    }
    if (card == BAG_CARD_ASSET) return Owns(profile.maleStriker, id) && Owns(profile.femaleStriker, id);
    return false;
  }

  void PayBall(const std::string& id, int amount) {
    BallDetails& balls = profile.ballDetails;
    BallDetailsContent* ball = OwnedBall(balls, id);
    if (!ball) {
      const auto& catalogue = services.content.customisation.balls;
      // A new ball starts as a copy of its catalogue entry. The pointer comes from emplace_back,
      // because growing the vector may move the balls.
      ball =
          &balls.ballDetailsContent.emplace_back(*std::ranges::find(catalogue, id, &BallDetailsContent::id));
      ++(ball->type == "VIP"       ? balls.vipBallsCount
         : ball->type == "PREMIUM" ? balls.premiumBallsCount
                                   : balls.standardBallsCount);
    }
    ball->attributeCardsCount += amount;
    // The selected ball is a separate copy, so it is refreshed after the cards are added;
    // otherwise it would keep the old count.
    if (balls.selectedBall.id == id) balls.selectedBall = *ball;
  }

  Player& player;
  UserDetails& profile;
  const Services& services;
  const BagRules& rules;
};

}  // namespace

std::vector<CardDetailsContent> RollAndPay(const BagDetailsContent& bag, const BagKind& kind, Player& player,
                                           const Services& services) {
  const auto& tables = kind.dropsByTier;
  // Tiers count from 1 and tables from 0. With three tables, tier 2 reads index 1, and tier 5 is
  // held to the last, index 2.
  const auto& drops = tables[std::clamp<std::size_t>(bag.tier_type, 1, tables.size()) - 1];

  Bag contents(player, services);
  // Round amounts look like a prize; the slot promised no more than its most.
  constexpr int kCoinStep = 10;
  const int most = std::max(bag.maxCoinReward, 0);
  // With a most of 95 the roll runs from 47 to 95; 47 pays 40 and 95 pays 90.
  const int coins = services.random.Range(most / 2, most + 1) / kCoinStep * kCoinStep;
  // A small roll can round down to 0, and then there is no coin card. A coin card takes one of the
  // kind's places: of four cards, three are left to draw.
  if (coins > 0) contents.Pay(BAG_CARD_COIN, services.content.bags.coinCardId, coins);
  while (std::ssize(contents.cards) < kind.cards) contents.Draw(drops);
  return std::move(contents.cards);
}

}  // namespace server

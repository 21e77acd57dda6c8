#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace server {

// One way in which a card may fall out of a bag. How many of the item a card gives is drawn from `least` to
// `most`.
struct CardDrop {
  std::string card;              // One of UIConstants::BAG_CARD_*, but never coins: every bag has its own.
  std::vector<std::string> ids;  // What it may be for; attributes take all four when there are none.
  int weight = 0;                // Its share of the draws.
  int least = 1;
  int most = 1;

  RECORD_FIELDS(card, ids, weight, least, most)
};

// One kind of bag.
struct BagKind {
  std::string type;  // "BASIC", "ADVANCE" or "PRO".
  std::string name;
  int unlockHours = 0;
  int openNowGems = 0;  // While it is still locked.
  int cards = 0;        // With the coins.
  // By the tier at which the bag was won, from tier 1; the last one serves the tiers above it.
  std::vector<int> coinsByTier;  // The most coins that it holds: its card has from half of it up to all.
  std::vector<std::vector<CardDrop>> dropsByTier;

  RECORD_FIELDS(type, name, unlockHours, openNowGems, cards, coinsByTier, dropsByTier)
};

// How bags unlock, open and pay: bags.json.
struct BagRules {
  std::vector<BagKind> kinds;
  int firstBagSeconds = 0;  // The unlock time of an account's first bag, so that a new player sees one open.
  // Two clocks never quite agree: a timer that has this little left counts as over. A device whose clock runs
  // fast asks for its bag to be made ready before the end, in the same words as a tap on open-now; within
  // this much of the end the two cannot be told apart, and neither is charged.
  int clockGraceSeconds = 0;
  // No rewarded ad is shorter, so two skips closer together than this are one tap sent twice.
  int skipSpacingSeconds = 0;
  std::string coinCardId;
  std::string gemCardId;

  const BagKind* Find(std::string_view type) const {
    const auto kind = std::ranges::find(kinds, type, &BagKind::type);
    return kind == kinds.end() ? nullptr : &*kind;
  }

  RECORD_FIELDS(kinds, firstBagSeconds, clockGraceSeconds, skipSpacingSeconds, coinCardId, gemCardId)
};

}  // namespace server

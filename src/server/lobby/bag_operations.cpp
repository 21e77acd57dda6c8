#include "core/records/byte_converter.h"
#include "server/lobby/bag_cards.h"
#include "server/lobby/operations.h"
#include "server/players/bag_slots.h"

// A bag is locked until its timer is started, unlocking while it runs, and ready once it has run out, been
// skipped or been paid for. Opening a ready bag pays its cards and empties its slot. Whatever a client asks
// out of turn (a bag that is not his, one in the wrong state, a price that he cannot pay, the same request
// twice) is answered with a false result, which his slots redraw from, and changes nothing.
namespace server {
namespace {

using namespace NetworkConstants;

Reply TurnDown(const Player& player, std::string_view why) {
  base::log::Info("Bag request of {} turned down: {}", player.profile.userId, why);
  return wire::Object{{SFSCustom::RESULT, false}};
}

std::int64_t UnixNow(const Request& request) { return base::ToUnixSeconds(request.services.timeline.Date()); }

std::int64_t UnlockSeconds(const BagDetailsContent& bag, const BagKind& kind, const BagRules& rules) {
  constexpr int kSecondsAnHour = 3600;
  return bag.lifetimeBagPosition == 1 ? rules.firstBagSeconds
                                      : std::int64_t{kind.unlockHours} * kSecondsAnHour;
}

// The price of opening at once: the full price while locked; while unlocking, a gem for every ten minutes
// or part of ten still to wait, counted in whole minutes, so the last minute is free.
int OpenNowPrice(const BagDetailsContent& bag, const BagKind& kind, std::int64_t now) {
  if (bag.locked_status == BagDetailsContent::kLocked) return kind.openNowGems;
  constexpr std::int64_t kMinutesAGem = 10;
  const std::int64_t minutes = std::max<std::int64_t>(bag.timeDuration - now, 0) / 60;
  return static_cast<int>((minutes + kMinutesAGem - 1) / kMinutesAGem);
}

// The player's bag of the request's id, and what kind it is. Both are null when the request names none of
// his.
struct Named {
  BagDetailsContent* bag = nullptr;
  const BagKind* kind = nullptr;
};

Named FindNamed(const Request& request, Player& player) {
  Named named;
  named.bag = FindBag(player.profile.bagDetails, request.params.GetString(BAG_ID));
  if (named.bag) named.kind = request.services.content.bags.Find(named.bag->bagType);
  if (!named.kind) named.bag = nullptr;
  return named;
}

wire::Object Slots(const UserDetails& profile) {
  return {{SFSCustom::RESULT, true}, {SFSCustom::JSON, ByteConverter::Compress(profile.bagDetails)}};
}

void MakeReady(BagDetailsContent& bag, std::int64_t now) {
  bag.locked_status = BagDetailsContent::kReady;
  bag.timeDuration = std::min(bag.timeDuration, now);
}

// A rewarded ad cuts the wait by the skip; a locked bag starts unlocking with it already cut.
Reply Skip(const Request& request, Player& player, BagDetailsContent& bag, const BagKind& kind) {
  const Services& services = request.services;
  const BagRules& rules = services.content.bags;
  const std::int64_t now = UnixNow(request);
  const std::int64_t nowMs = base::ToUnixMilliseconds(services.timeline.Date());
  if (bag.locked_status == BagDetailsContent::kReady) return TurnDown(player, "the bag is ready already");
  if (nowMs - player.lastBagSkip < std::int64_t{rules.skipSpacingSeconds} * 1000) {
    return TurnDown(player, "no ad is that short");
  }
  if (bag.locked_status == BagDetailsContent::kLocked) {
    if (AnyUnlocking(player.profile.bagDetails)) return TurnDown(player, "another bag is unlocking");
    bag.locked_status = BagDetailsContent::kUnlocking;
    bag.timeDuration = now + UnlockSeconds(bag, kind, rules);
  }
  bag.timeDuration -= std::int64_t{services.content.rewards.bagSkipMinutes} * 60;
  if (bag.timeDuration - now <= rules.clockGraceSeconds) MakeReady(bag, now);
  player.lastBagSkip = nowMs;
  return std::nullopt;
}

// Opening at once for gems, which is also how a client's countdown asks at its end: a countdown on a clock
// that runs fast asks early, and is not charged while its bag is within the grace of its end.
Reply Buy(const Request& request, Player& player, BagDetailsContent& bag, const BagKind& kind) {
  if (bag.locked_status == BagDetailsContent::kReady) return TurnDown(player, "the bag is ready already");
  const std::int64_t now = UnixNow(request);
  const bool isOver = bag.locked_status == BagDetailsContent::kUnlocking &&
                      bag.timeDuration - now <= request.services.content.bags.clockGraceSeconds;
  const int price = isOver ? 0 : OpenNowPrice(bag, kind, now);
  if (player.profile.cash < price) return TurnDown(player, "too few gems");
  player.profile.cash -= price;
  MakeReady(bag, now);
  return std::nullopt;
}

}  // namespace

Reply UnlockBag(const Request& request) {
  Player player = request.Sender();
  const auto [bag, kind] = FindNamed(request, player);
  if (!bag) return TurnDown(player, "no such bag is his");
  if (bag->locked_status != BagDetailsContent::kLocked) return TurnDown(player, "the bag is not locked");
  if (AnyUnlocking(player.profile.bagDetails)) return TurnDown(player, "another bag is unlocking");
  bag->locked_status = BagDetailsContent::kUnlocking;
  bag->timeDuration = UnixNow(request) + UnlockSeconds(*bag, *kind, request.services.content.bags);
  request.services.players.Save(player);
  return Slots(player.profile);
}

Reply OpenBag(const Request& request) {
  const bool rewarded = request.params.GetBool(REWARDED_BAG);
  // What the client believes the bag costs. The server charges by its own clock, but a client that says
  // less than nothing is not one to deal with.
  if (request.params.GetInt(CASH) < 0) throw Refused("the cost is out of range");
  Player player = request.Sender();
  const auto [bag, kind] = FindNamed(request, player);
  if (!bag) return TurnDown(player, "no such bag is his");
  if (Reply refusal = rewarded ? Skip(request, player, *bag, *kind) : Buy(request, player, *bag, *kind)) {
    return refusal;
  }
  request.services.players.Save(player);
  return Slots(player.profile).Put(CASH, player.profile.cash);
}

// The client sends its whole profile and the bag's tier as well; the server has both already.
Reply ReadCardsDetails(const Request& request) {
  Player player = request.Sender();
  const auto [bag, kind] = FindNamed(request, player);
  if (!bag) return TurnDown(player, "no such bag is his, or it is open already");
  if (bag->locked_status != BagDetailsContent::kReady) return TurnDown(player, "the bag is not ready");
  BagDetails& slots = player.profile.bagDetails;
  slots.cards = RollAndPay(*bag, *kind, player, request.services);
  *bag = {};
  FillSlots(slots);
  request.services.players.Save(player);
  return wire::Object{{SFSCustom::RESULT, true}, {SFSCustom::JSON, player.PackedProfile()}};
}

}  // namespace server

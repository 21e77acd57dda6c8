/*
 * Answers what a profile owns and adds to it. An id's prefix gives a kit type, which gives the
 * matching slot in each striker's outfit; balls are matched by id in one list. Both grants check
 * ownership before they write, so a repeated grant changes nothing.
 */
#include "core/records/ownership.h"

#include <algorithm>
#include <array>

namespace Ownership {
namespace {

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

// A kit type's slot in an outfit, const or not.
template <class Outfit>
auto SlotIn(Outfit& outfit, KitType kit) -> decltype(&outfit.model) {
  // Outfit may be const, so reading and granting share this one mapping.
  switch (kit) {
    case KitType::MODEL: return &outfit.model;
    case KitType::SHIRT: return &outfit.shirt;
    case KitType::SHORTS: return &outfit.pant;
    case KitType::SOCKS: return &outfit.socks;
    case KitType::SHOES: return &outfit.shoes;
    case KitType::GLOVES: return &outfit.gloves;
    default: return nullptr;
  }
}

// The kit type of an outfit item, bodies aside.
std::optional<KitType> ItemKit(std::string_view id) {
  const auto kit = KitTypeOf(id);
  // An id starting "104" gives SHIRT, while "102" gives nothing, so bodies are neither reported as
  // owned nor granted.
  return kit == KitType::MODEL ? std::nullopt : kit;
}

}  // namespace

SelectedAndEnabledIds* SlotOf(PlayerKitAttributes& outfit, KitType kit) { return SlotIn(outfit, kit); }

bool OwnsOutfitItem(const UserDetails& profile, std::string_view id) {
  const auto kit = ItemKit(id);
  return kit && std::ranges::all_of(std::array{&profile.maleStriker, &profile.femaleStriker},
                                    [&](const PlayerKitAttributes* outfit) {
                                      const SelectedAndEnabledIds* const slot = SlotIn(*outfit, *kit);
                                      return slot && Holds(slot->enabledIds, id);
                                    });
}

bool OwnsBall(const UserDetails& profile, std::string_view id) {
  const auto& owned = profile.ballDetails.ballDetailsContent;
  return std::ranges::find(owned, id, &BallDetailsContent::id) != owned.end();
}

bool GrantOutfitItem(UserDetails& profile, std::string_view id) {
  const auto kit = ItemKit(id);
  // An item that only one striker holds does not count as owned, so the grant goes on and fills
  // the other's gap.
  if (!kit || !SlotOf(profile.maleStriker, *kit) || OwnsOutfitItem(profile, id)) return false;
  for (PlayerKitAttributes* const outfit : {&profile.maleStriker, &profile.femaleStriker}) {
    SelectedAndEnabledIds* const slot = SlotOf(*outfit, *kit);
    // Keeps the striker who already has the item from getting a duplicate.
    if (!Holds(slot->enabledIds, id)) slot->enabledIds.emplace_back(id);
  }
  return true;
}

bool GrantBall(UserDetails& profile, BallDetailsContent ball) {
  if (OwnsBall(profile, ball.id)) return false;
  BallDetails& balls = profile.ballDetails;
  // The conditional picks the counter itself, so the increment lands in the profile; any other
  // type counts as standard.
  ++(ball.type == "VIP"       ? balls.vipBallsCount
     : ball.type == "PREMIUM" ? balls.premiumBallsCount
                              : balls.standardBallsCount);
  ball.attributeCardsCount = 1;
  // Growth may move the list's storage, so pointers to owned balls must not be kept across a
  // grant.
  balls.ballDetailsContent.push_back(std::move(ball));
  return true;
}

}  // namespace Ownership

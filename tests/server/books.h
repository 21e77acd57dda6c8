#pragma once

#include "base/bounds.h"
#include "core/records/protocol/network_constants.h"
#include "test_server.h"

// What the stored records of the economy must hold after any request, whoever sends it: shared by the
// property test of the books and the fuzzer of requests.
namespace server {

// The acknowledgement of a request that was done.
constexpr int kDone = 200;

inline int AckOf(const wire::Object& reply) { return reply.GetInt(NetworkConstants::ACK_MESSAGE); }

// A false result, a false gift or a refusal: the request was turned down.
inline bool TurnedDown(const wire::Object& reply) {
  return AckOf(reply) != kDone || (reply.Contains(SFSCustom::RESULT) && !reply.GetBool(SFSCustom::RESULT)) ||
         (reply.Contains(NetworkConstants::IS_GIFT_SENT) && !reply.GetBool(NetworkConstants::IS_GIFT_SENT));
}

// A player who has played a few matches, with coins, gems, medals, an achievement under way and three bags:
// where both begin, so that most requests have something to act on.
inline void Stock(Player& player, const std::string& id) {
  const auto bag = [&](const char* number, const char* type) {
    return BagDetailsContent{
        .tier_type = 1, .bagId = id + "-" + number, .bagType = type, .lifetimeBagPosition = 2};
  };
  player.profile.currentCoins = 3000;
  player.profile.cash = 120;
  player.profile.totalMatchPlayed = 3;
  player.progress.seasonMedals = 120;
  player.progress.achievements = {{.id = "ach_win_25", .parts = 30}};
  std::ranges::copy(std::vector{bag("1", "BASIC"), bag("2", "PRO"), bag("3", "ADVANCE")},
                    player.profile.bagDetails.bags.begin());
  player.profile.bagDetails.bagsCount = 3;
}

// A stored record as it is written, and read; a record that is gone is an empty text.
struct Record {
  std::string text;
  std::optional<Player> player;
};
// Every player's, by id.
using Books = std::map<std::string, Record>;

inline Books Read(TestServer& server, const std::vector<std::string>& ids) {
  Books books;
  for (const std::string& id : ids) {
    auto player = server->FindPlayer(id);
    books[id] = {player ? player->ToText() : "", std::move(player)};
  }
  return books;
}

// Where two sets of books part, shortly; empty when they agree.
inline std::string Difference(const Books& was, const Books& is) {
  for (const auto& [id, record] : was) {
    const std::string& text = record.text;
    const std::string& other = is.at(id).text;
    if (text == other) continue;
    const std::size_t at = std::ranges::mismatch(text, other).in1 - text.begin();
    const std::size_t from = at < 60 ? 0 : at - 60;
    return fmt::format("{}: ...{} became ...{}", id, text.substr(from, 120), other.substr(from, 120));
  }
  return "";
}

// Why a record is unsound, or nothing.
inline std::string Unsound(const Player& player) {
  const UserDetails& profile = player.profile;
  if (profile.currentCoins < 0 || profile.currentCoins > base::bounds::kMostCount) return "coins";
  if (profile.cash < 0 || profile.cash > base::bounds::kMostSmallCount) return "gems";
  if (player.heldStake < 0) return "held stake";
  if (std::ranges::any_of(player.consumables, [](int count) { return count < 0; })) return "consumables";
  const UserPlayingAttributes& all = profile.userPlayingAttributes;
  for (const auto* attribute : {&all.power, &all.accuracy, &all.curve, &all.goalKeeping}) {
    if (attribute->cards < 0) return "attribute cards";
  }
  for (const BallDetailsContent& ball : profile.ballDetails.ballDetailsContent) {
    if (ball.attributeCardsCount < 0) return "ball cards";
  }
  const BagDetails& bags = profile.bagDetails;
  if (bags.bags.size() != 4 || bags.bagsCount < 0 || bags.bagsCount > 4) return "bag slots";
  return "";
}

}  // namespace server

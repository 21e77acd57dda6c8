/*
 * Turns profiles and the scoreboard into the contents of the messages with which a match opens and
 * ends. Values that belong to one player are stored under keys that end in his id, so that those
 * of both fit into one object. Nothing is sent from here; the caller does that with the filled
 * object.
 */
#include "server/game/match_messages.h"

namespace server {
namespace {

using namespace NetworkConstants;

// For a player whose id is 2, a key "rank" becomes "rank2".
std::string KeyOf(Side side, std::string_view key) { return fmt::format("{}{}", key, PlayerId(side)); }

}  // namespace

void DescribeSelf(wire::Object& message, Side side, const UserDetails& profile) {
  message.Put(KeyOf(side, COINS_AFTER_STAKE), profile.currentCoins)
      .Put(KeyOf(side, TOTAL_MATCHES_PLAYED), profile.totalMatchPlayed);
}

void DescribeOpponent(wire::Object& message, Side side, const UserDetails& profile) {
  const UserPlayingAttributes& own = profile.userPlayingAttributes;
  const BallDetailsContent& ball = profile.ballDetails.selectedBall;
  const ModelIds outfit = profile.WornKit().WornIds();
  // These values have no keys of their own, so their order is the format: four levels of the
  // player, then three of the ball, which has none for goalkeeping.
  const std::vector<int> attributes{
      own.power.playerLevel, own.accuracy.playerLevel, own.curve.playerLevel, own.goalKeeping.playerLevel,
      ball.stats.power,      ball.stats.accuracy,      ball.stats.curve};
  message.Put(OPPONENT_INDEX, PlayerId(side))
      .Put(KeyOf(side, USER_ID), profile.userId)
      .Put(KeyOf(side, PLAYER_NAME), profile.userName)
      .Put(KeyOf(side, PLAYER_IMAGE), profile.profileImage)
      .Put(KeyOf(side, STRIKER_COSTUME), std::vector(outfit.begin(), outfit.end()))
      .Put(KeyOf(side, STRIKER_KIT), profile.selectedKitType)
      .Put(KeyOf(side, BALL_ID), ball.id)
      .Put(KeyOf(side, ATTRIBUTES), attributes)
      .Put(KeyOf(side, RANKING), profile.rankingForMatchMaking)
      .Put(KeyOf(side, MATCHES_PLAYED), profile.totalMatchPlayed)
      .Put(KeyOf(side, PLAYER_LEVEL), profile.level);
}

UserDetails DressedAgainst(UserDetails opponent, const UserDetails& viewer,
                           const std::vector<BotRoster::Kit>& spareKits) {
  const std::string& taken = viewer.WornKit().shirt.selectedId;
  PlayerKitAttributes& outfit = opponent.selectedKitType == 1 ? opponent.femaleStriker : opponent.maleStriker;
  for (const BotRoster::Kit& spare : spareKits) {
    // Tested before each change, so without a clash nothing happens, and a spare with the same
    // shirt is passed over. If the viewer wears 7 and the spares are 7 and 9, the opponent ends up
    // in 9. If no spare differs, he keeps the last one.
    if (outfit.shirt.selectedId != taken) break;
    outfit.shirt.selectedId = spare.shirt;
    outfit.pant.selectedId = spare.pant;
    outfit.socks.selectedId = spare.socks;
  }
  return opponent;
}

wire::Object DescribeEnd(Side winner, const Scoreboard& scoreboard) {
  return {{Tags::GAME_WON_BY_PLAYER_ID, PlayerId(winner)},
          {Tags::FIRST_PLAYER_GOALS, scoreboard.Goals(Side::First)},
          {Tags::SECOND_PLAYER_GOALS, scoreboard.Goals(Side::Second)},
          {Tags::FIRST_PLAYER_SCORE, scoreboard.History(Side::First)},
          {Tags::SECOND_PLAYER_SCORE, scoreboard.History(Side::Second)}};
}

}  // namespace server

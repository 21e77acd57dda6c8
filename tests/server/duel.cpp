/*
 * Leads two test players through a match with the messages of the game protocol. Duel's
 * constructor sends ann and bob to search and waits until both have the start. A turn then runs
 * NextTurn, Shoot, Save, in that order, because shots and saves copy their round and turn numbers
 * from the turn last received. Messages from the start on pass through AwaitOnBoth, which requires
 * that both players were told the same.
 */
#include "duel.h"

#include "match/rules/shot_keys.h"
#include "wire/keyed_record.h"

namespace server {

void MakeVeteran(TestServer& server, const std::string& userId) {
  server->EditPlayer(userId, [](Player& player) {
    player.profile.level = 10;
    player.profile.userPlayingAttributes.accuracy.playerLevel = 10;
  });
}

TestClient& Search(TestServer& server, std::string userId, std::vector<int> modes, std::string tier) {
  TestClient& client = server.Connect(std::move(userId), SFSCustom::GAMEPLAY_ZONE);
  client.Send("join_room", {{"gid", tier}, {"sgm", modes}});
  client.Send("player_joined");
  return client;
}

wire::Object ShotRequest(const SwitchTurn& turn, Vec2 aim, std::vector<int> moves) {
  const StrikerInputValues swipe{
      .drawSpeed = 2.5f, .ballFinalPos = {aim, Constants::GoalZPlane}, .shotType = SHOT_TYPES::MID_AIR};
  return wire::WriteKeys(swipe).Put("rc", turn.roundCount).Put("tc", turn.turnCount).Put("move_used", moves);
}

wire::Object SaveRequest(const SwitchTurn& turn, const KeeperSwipe& swipe) {
  const KeeperInputValues values{.startPosition = swipe.start,
                                 .endPosition = swipe.end,
                                 .swipeTime = swipe.swipeTime,
                                 .posX = swipe.keeperX};
  return wire::WriteKeys(values).Put("rc", turn.roundCount).Put("tc", turn.turnCount);
}

Duel::Duel(TestServer& server, GameModes mode) {
  // One flag for each mode: with three modes, a mode of value 1 gives {0, 1, 0}.
  std::vector<int> modes(kGameModeCount);
  modes[static_cast<int>(mode)] = 1;
  for (const char* userId : {"ann", "bob"}) {
    MakeVeteran(server, userId);
    // The order matters: ById takes the first to search as player 1 and the second as player 2.
    players.push_back(&Search(server, userId, modes));
  }
  for (TestClient* player : players) {
    EXPECT_EQ(player->Take("opponent_joined").GetInt("cgm"), static_cast<int>(mode));
    player->Send("ready");
  }
  start = AwaitOnBoth("start");
  opener = start.GetInt("t");
}

// The member is overwritten and returned by reference, so a reference kept from an earlier call
// shows the newest turn.
const SwitchTurn& Duel::NextTurn() { return turn = Unpack<SwitchTurn>(AwaitOnBoth("switch_turn")); }

StrikerOutputValues Duel::Shoot(Vec2 aim, std::vector<int> moves) {
  Striker().Send("striker_response", ShotRequest(turn, aim, std::move(moves)));
  return wire::ReadKeys<StrikerOutputValues>(AwaitOnBoth("striker_response"));
}

SaveType Duel::Save(const KeeperSwipe& swipe) {
  Keeper().Send("keeper_response", SaveRequest(turn, swipe));
  return wire::ReadKeys<KeeperOutputValues>(AwaitOnBoth("keeper_response")).save;
}

void Duel::Play(std::string_view results) {
  for (const char result : results) {
    NextTurn();
    Shoot(result == 'G' ? kCorner : kWide);
    EXPECT_EQ(Save(kWrongWay), result == 'G' ? SaveType::NOT_SAVE : SaveType::OUT);
  }
}

TestClient& Duel::Winner() { return ById(AwaitOnBoth("game_end").GetInt("gwbpi")); }

wire::Object Duel::AwaitOnBoth(std::string_view command) {
  const wire::Object message = ById(1).Await(command);
  EXPECT_TRUE(message == ById(2).Take(command)) << command;
  return message;
}

}  // namespace server

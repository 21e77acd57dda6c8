#pragma once

#include "core/records/protocol/switch_turn.h"
#include "match/rules/keeper_calculations.h"
#include "test_server.h"

namespace server {

inline constexpr Vec2 kCorner{2, 1}, kMiddle{0, 0.9f}, kWide{4.9f, 1};

// A player for whom every tier and mode is open, and whose shots go where they are aimed.
void MakeVeteran(TestServer& server, const std::string& userId);

// A client that has asked for a match and announced itself.
TestClient& Search(TestServer& server, std::string userId, std::vector<int> modes = {1, 0, 0},
                   std::string tier = "tier1");

wire::Object ShotRequest(const SwitchTurn& turn, Vec2 aim, std::vector<int> moves = {});
wire::Object SaveRequest(const SwitchTurn& turn, const KeeperSwipe& swipe);
// A dive to the wrong side for a shot at kCorner.
inline constexpr KeeperSwipe kWrongWay{.start = {200, 400}, .end = {240, 390}, .swipeTime = 0.2f};

// The veterans Ann and Bob in a match that has started.
class Duel {
 public:
  explicit Duel(TestServer& server, GameModes mode = GameModes::CLASSIC);

  // Waits for the next turn, and checks that both are told the same. So do the two below.
  const SwitchTurn& NextTurn();
  StrikerOutputValues Shoot(Vec2 aim, std::vector<int> moves = {});
  SaveType Save(const KeeperSwipe& swipe);
  // One turn a letter: G for a goal, - for a shot that goes wide.
  void Play(std::string_view results);

  TestClient& Striker() { return ById(turn.turnId); }
  TestClient& Keeper() { return ById(3 - turn.turnId); }
  // In the order in which they shoot.
  TestClient& Opener() { return ById(opener); }
  TestClient& Follower() { return ById(3 - opener); }
  // Waits for the end.
  TestClient& Winner();

  SwitchTurn turn;
  wire::Object start;

 private:
  TestClient& ById(int playerId) { return *players.at(playerId - 1); }
  wire::Object AwaitOnBoth(std::string_view command);

  std::vector<TestClient*> players;
  int opener = 0;
};

}  // namespace server

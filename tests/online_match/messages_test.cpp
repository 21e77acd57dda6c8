/*
 * Builds messages of a match from the session's static data and checks the order of their keys and
 * the values that are worked out on the way. The builders read GamePlayData, so the goals must be
 * filled in before Build is called.
 */
#include <gmock/gmock.h>

#include "core/session/data_manager.h"
#include "online_match/client/message_builders.h"

namespace {

using testing::ElementsAre;
using namespace DataManager;

std::vector<std::string> KeysOf(const wire::Object& message) {
  std::vector<std::string> keys;
  for (const auto& entry : message.Entries()) keys.push_back(entry.key);
  return keys;
}

// The server reads the keys by name; they still go in the order that each message has always had.
TEST(MatchMessages, PutTheirKeysInTheirOwnOrder) {
  const KeeperInputValues swipe{
      .startPosition = {1, 2}, .endPosition = {3, 4}, .swipeTime = 0.4f, .posX = 0.5f};
  // The last argument comes out as shotDur, while keeper_pos is the posX of the swipe. Both values
  // are exact in binary, so they can be compared without a tolerance.
  const wire::Object save = GenerateKeeperData{swipe, 2, 7, 1.25f}.Build();
  EXPECT_THAT(KeysOf(save), ElementsAre("rc", "tc", "startPosX", "startPosY", "endPosX", "endPosY", "shotDur",
                                        "swipeTime", "keeper_pos"));
  EXPECT_EQ(save.GetFloat("shotDur"), 1.25f);
  EXPECT_EQ(save.GetFloat("keeper_pos"), 0.5f);

  // Only the entries of 1 count as goals: 1, 0, 1, -1 makes 2, where a plain sum would make 1.
  // Against 0, 1 the score reads "2-1".
  GamePlayData::playerGoals = {1, 0, 1, -1};
  GamePlayData::opponentGoals = {0, 1};
  const wire::Object rewards = SendLevelBagDataMessageBuilder{1}.Build();
  EXPECT_THAT(KeysOf(rewards),
              ElementsAre("user_id", "tier", "is_friendly", "win", "database_operation_on_module",
                          "database_operation_type", "player_opponent_goals"));
  EXPECT_EQ(rewards.GetString("player_opponent_goals"), "2-1");
  EXPECT_EQ(rewards.GetString("database_operation_type"), "updateLevelAndBags");
  EXPECT_TRUE(rewards.GetBool("win"));

  // A lost match is passed as -1, which would turn into true if it were simply converted to bool.
  // The key order also differs from the message above: here the operation's type comes before its
  // module.
  const wire::Object history = SendWinHistoryMessageBuilder{-1}.Build();
  EXPECT_THAT(KeysOf(history),
              ElementsAre("win", "is_friendly", "tier", "opp_level", "user_id", "player_opponent_goals",
                          "database_operation_type", "database_operation_on_module"));
  EXPECT_FALSE(history.GetBool("win"));
  EXPECT_EQ(history.GetString("database_operation_on_module"), "win_history_table_operation");
}

}  // namespace

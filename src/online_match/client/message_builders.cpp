/*
 * Builds the fields of the match client's outgoing messages from the values each builder was given
 * and, for the reports after a match, from the shared user and score data. The swipe messages
 * share DescribeSwipe, so a striker's and a keeper's swipe name their turn in the same way.
 */
#include "online_match/client/message_builders.h"

#include "core/records/protocol/match_keys.h"
#include "core/records/protocol/match_protocol.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "match/rules/shot_keys.h"
#include "net/requests/envelope.h"
#include "online_match/client/score.h"

using namespace DataManager;
using namespace NetworkConstants;

namespace {

// Puts the player's own goals first, whatever his number, because StoreScores has already sorted
// the lists: 3 own goals against 2 give "3-2".
std::string ScoreText() {
  return fmt::format("{0}-{1}", CountGoals(GamePlayData::playerGoals),
                     CountGoals(GamePlayData::opponentGoals));
}

// The server ignores a swipe that does not name the turn being played.
wire::Object DescribeSwipe(const auto& swipe, int roundCount, int turnCount) {
  wire::Object message{{Tags::ROUND_COUNT, roundCount}, {Tags::TURN_COUNT, turnCount}};
  WriteKeys(message, swipe);
  return message;
}

}  // namespace

wire::Object TurnCountMessageBuilder::Build() const { return {{Tags::TURN_COUNT, turnCount}}; }

wire::Object ChatMessageBuilder::Build() const { return {{CHAT_ID, chatId}}; }

wire::Object KeeperMovedMessageBuilder::Build() const { return {{KEEPER_POS, direction}}; }

wire::Object PurchaseMessageBuilder::Build() const { return {{CONSUMABLE_TO_PURCHASE, shotType}}; }

wire::Object SpecialEffectMessageBuilder::Build() const { return {{SPECIAL_EFFECT_USED, shotType}}; }

wire::Object SendLevelBagDataMessageBuilder::Build() const {
  return {{USER_ID, UIData::user_id},
          {Tags::TIER, UIData::tierNumber},
          {IS_FRIENDLY, UIData::isFriendlyMatch},
          {Tags::WIN, gameResult == 1},
          {DATABASE_OPERATION_ON_MODULE, USER_OPERATION},
          {DATABASE_OPERATION_TYPE, UPDATE_LEVEL_AND_BAGS},
          {Tags::PLAYER_OPPONENT_GOALS, ScoreText()}};
}

wire::Object SendWinHistoryMessageBuilder::Build() const {
  return {{Tags::WIN, gameResult == 1},
          {IS_FRIENDLY, UIData::isFriendlyMatch},
          {Tags::TIER, UIData::tierNumber},
          {OPP_LEVEL, UIData::opponentDetails.level},
          {USER_ID, UIData::user_id},
          {Tags::PLAYER_OPPONENT_GOALS, ScoreText()},
          {DATABASE_OPERATION_TYPE, UPDATE_USER_WIN_HISTORY},
          {DATABASE_OPERATION_ON_MODULE, WIN_HISTORY_TABLE_OPERATION}};
}

wire::Object NetworkStrikerInputData::Build() const {
  // The special shots in use are added after the swipe's own fields.
  return DescribeSwipe(inputValues, roundCount, turnCount).Put(Tags::MOVE_USED, movesUsed);
}

// The shot's duration goes between the swipe's two ends and its time.
wire::Object GenerateKeeperData::Build() const {
  // The entries are copied one by one to fit the duration into the middle: a swipe ending in its
  // time becomes one ending in duration, then time. The duration is written only on meeting
  // SWIPE_TIME, so that key has to stay among the keeper's swipe keys.
  const wire::Object swipe = DescribeSwipe(inputValues, roundCount, turnCount);
  std::vector<wire::Object::Entry> entries;
  for (const auto& entry : swipe.Entries()) {
    if (entry.key == Tags::SWIPE_TIME) entries.push_back({Tags::SHOT_DURATION, shotDuration});
    entries.push_back(entry);
  }
  return wire::Object::FromEntries(std::move(entries));
}

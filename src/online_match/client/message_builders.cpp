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

wire::Object DescribeResult(int gameResult) {
  return {{USER_ID, UIData::user_id},
          {Tags::TIER, UIData::tierNumber},
          {IS_FRIENDLY, UIData::isFriendlyMatch},
          {Tags::WIN, gameResult == 1},
          {Tags::PLAYER_OPPONENT_GOALS, fmt::format("{0}-{1}", CountGoals(GamePlayData::playerGoals),
                                                    CountGoals(GamePlayData::opponentGoals))}};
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
  return Envelope::Addressed(USER_OPERATION, UPDATE_LEVEL_AND_BAGS, DescribeResult(gameResult));
}

wire::Object SendWinHistoryMessageBuilder::Build() const {
  return Envelope::Addressed(WIN_HISTORY_TABLE_OPERATION, UPDATE_USER_WIN_HISTORY,
                             DescribeResult(gameResult).Put(OPP_LEVEL, UIData::opponentDetails.level));
}

wire::Object NetworkStrikerInputData::Build() const {
  return DescribeSwipe(inputValues, roundCount, turnCount).Put(Tags::MOVE_USED, movesUsed);
}

wire::Object GenerateKeeperData::Build() const {
  return DescribeSwipe(inputValues, roundCount, turnCount).Put(Tags::SHOT_DURATION, shotDuration);
}

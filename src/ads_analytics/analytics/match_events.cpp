/*
 * Builds and logs the events of a match, from its start through swipes, shots and saves to its
 * end. Each function combines its arguments with the session data in UIData and, where needed, a
 * MatchFacts snapshot of the running match. With no match running the snapshot holds defaults, so
 * the events are still sent. GamePlayData::IsMyTurn, true while the local player shoots, selects
 * event names and extra parameters. The one value kept between calls is the curve distance, which
 * must be set before the kick is reported.
 */
#include "ads_analytics/analytics/match_events.h"

#include <cmath>

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/match_facts.h"
#include "ads_analytics/analytics/params_constant.h"
#include "core/records/protocol/sfs_custom.h"
#include "core/session/data_manager.h"

namespace FirebaseUtils {
namespace {

using namespace ParamsConstant;
using namespace DataManager;
using FirebaseUtilsUI::ConvertToList;

// Not cleared after a shot, so it is sent again with the next one unless a new value is set.
float strikerCurveDistance = 0;

std::string_view RoomOrTutorial() {
  // The explicit string_view gives both branches one type. A plain literal beside a std::string
  // would make a temporary string, and the returned view would dangle.
  return SFSCustom::MOCKER_GAME ? std::string_view(TUTORIAL_ROOM) : UIData::roomName;
}

// Most match events open with the room and its two players.
FirebaseHelper DuelEvent(std::string_view name, std::string_view room = UIData::roomName) {
  // The default room is read anew at each call, so it is the room of that moment.
  return FirebaseHelper::CreateEvent(name)
      .AddParam(ROOM_NAME, room)
      .AddParam(USER_ID, UIData::user_id)
      .AddParam(OPP_ID, UIData::OUserId);
}

std::string_view OutcomeName(int code) {
  // DEFEND_STATUS runs Goal, Saved, Missed, TimeOut. Codes 0 and 1 are their own index, -1 is sent
  // to index 2, and any other code ends at index 3, "TimeOut".
  return code == -1 ? DEFEND_STATUS[2] : DEFEND_STATUS[code == 0 || code == 1 ? code : 3];
}

std::string_view TimingName(int code) {
  // The names are bound by position, so a reordered table would still compile but swap the
  // reported timings.
  const auto& [notSave, onTime, tooEarly, tooLate, didNotSwipe, out] = KEEPER_RESPONSES;
  constexpr int kLowestCode = -3;
  // The array starts at code -3, so the index is the code plus 3: -3 gives 0, "TooEarly", and 1
  // gives 4, "OnTime". Code 2 gives 5, past the end, and falls back to "DidNotSwipe". Widening
  // first keeps a very large code from overflowing.
  return EntryAt(std::array{tooEarly, tooLate, out, notSave, onTime}, std::int64_t{code} - kLowestCode,
                 didNotSwipe);
}

std::string GetStopperDistance(const MatchFacts& match) {
  std::string text;
  // Only the x of each stopper is written, with a comma after each: 1.5 and -2.5 give "1.5,-2.5,".
  // No stoppers give an empty string.
  for (const Vec3 position : match.stopperPositions) text += fmt::format("{},", position.x);
  return text;
}

}  // namespace

void GamePlayStartedEvent() {
  const BallDetailsContent& ball = UIData::playerDetails.ballDetails.selectedBall;
  const UserPlayingAttributes& attributes = UIData::playerDetails.userPlayingAttributes;
  // The ball's and the player's tables list curve and accuracy in opposite order, so each value
  // has to be matched to its own table.
  DuelEvent("game_play_started_event")
      .AddParam(TIER_ID, UIData::tierNumber)
      .AddParam(BALL_ID, ball.id)
      .AddParam(BALL_PARAMS[0], ball.stats.power)
      .AddParam(BALL_PARAMS[1], ball.stats.curve)
      .AddParam(BALL_PARAMS[2], ball.stats.accuracy)
      .AddParam(PLAYER_PARAMS[0], attributes.power.playerLevel)
      .AddParam(PLAYER_PARAMS[1], attributes.accuracy.playerLevel)
      .AddParam(PLAYER_PARAMS[2], attributes.curve.playerLevel)
      .AddParam(PLAYER_PARAMS[3], attributes.goalKeeping.playerLevel)
      .Log();
}

void StrikerSwipeEvent(std::span<Vec2> swipeData, float len, float startTime, float endTime,
                       Vec2 startCoordinates, Vec2 medianCoordinates, Vec2 endCoordinates) {
  std::string allX, allY;
  for (Vec2& point : swipeData) {
    // Flooring goes towards minus infinity, so 1.239 becomes 1.23 but -1.231 becomes -1.24. The
    // loop holds a reference, which is how the caller's points change.
    point = glm::floor(point * 100.0f) / 100.0f;
    allX += fmt::format("{:.2f}", point.x);
    allY += fmt::format("{:.2f}", point.y);
  }
  const Vec2 direction = endCoordinates - startCoordinates;
  const auto& [length, timeTaken, angle, startX, startY, medianX, medianY, endX, endY] = DRAW_PARAMETERS;
  // The angle is in degrees from the positive x axis: a swipe from (1, 1) to (1, 3) has direction
  // (0, 2) and gives 90. A swipe that ends where it began gives 0. The start time is sent twice
  // over, subtracted in the time taken and by itself as the striker's delay.
  FirebaseHelper::CreateEvent("striker_swipe_event")
      .AddParam(ROOM_NAME, RoomOrTutorial())
      .AddParam(USER_ID, UIData::user_id)
      .AddParam(length, len)
      .AddParam(timeTaken, endTime - startTime)
      .AddParam(angle, glm::degrees(std::atan2(direction.y, direction.x)))
      .AddParam(startX, startCoordinates.x)
      .AddParam(startY, startCoordinates.y)
      .AddParam(medianX, medianCoordinates.x)
      .AddParam(medianY, medianCoordinates.y)
      .AddParam(endX, endCoordinates.x)
      .AddParam(endY, endCoordinates.y)
      .AddParam(PLAYER_ROUND_COUNT, CurrentMatchFacts().roundCount)
      .AddParam(STRIKER_DELAY, startTime)
      .AddParam(SWIPE_DATA_X, allX)
      .AddParam(SWIPE_DATA_Y, allY)
      .Log();
}

void KeeperSwipeEvent(Vec2 start, Vec2 end, float swipeTime, float flightTime, float swipeDuration,
                      float keeperPos) {
  // A structured binding must name all nine entries, so the length, angle and median names are
  // bound here though this event does not send them.
  const auto& [length, timeTaken, angle, startX, startY, medianX, medianY, endX, endY] = DRAW_PARAMETERS;
  FirebaseHelper::CreateEvent("keeper_swipe_event")
      .AddParam(ROOM_NAME, RoomOrTutorial())
      .AddParam(FLIGHT_TIME, flightTime)
      .AddParam(startX, start.x)
      .AddParam(startY, start.y)
      .AddParam(endX, end.x)
      .AddParam(endY, end.y)
      .AddParam(timeTaken, swipeTime)
      .AddParam(OPPONENT_ROUND_COUNT, CurrentMatchFacts().roundCount)
      .AddParam(USER_ID, UIData::user_id)
      .AddParam(OPP_ID, UIData::OUserId)
      .AddParam(KEEPER_SWIPE_DURATION, swipeDuration)
      .AddParam(KEEPER_POS, fmt::to_string(keeperPos))
      .Log();
}

void KeeperAnimEvent(std::string_view animName) {
  if (GamePlayData::IsMyTurn) return;
  FirebaseHelper::CreateEvent("keeper_anim_event").AddParam(ANIM_PLAYED, animName).Log();
}

void SetStrikerCurveDistance(float curveDistance) { strikerCurveDistance = curveDistance; }

void KickedEvent(int shotStat, Vec3 ballFinalPos) {
  // Without this check OutcomeName would report an unknown code, such as 3, as "TimeOut".
  if (shotStat < -1 || shotStat > 2) return;
  // One snapshot serves the whole event, so its values belong to the same moment.
  const MatchFacts match = CurrentMatchFacts();
  auto event = DuelEvent(GamePlayData::IsMyTurn ? "kicked_event" : "opposition_kicked_event");
  // The ball's starting z is sent as its distance to the goal plane, cut to a whole number: 20.7
  // is sent as 20.
  event.AddParam(KICKED_EVENT_STATUS, OutcomeName(shotStat))
      .AddParam(BALL_POSITION[0], ballFinalPos.x)
      .AddParam(BALL_POSITION[1], ballFinalPos.y)
      .AddParam(SPEED, match.gaugeSpeed)
      .AddParam(CURVE, match.sidewaysAcceleration)
      .AddParam(PLAYER_ROUND_COUNT, match.roundCount)
      .AddParam(BALL_ACTUAL_SPEED, match.ballActualSpeed)
      .AddParam(WIND, match.wind)
      .AddParam(STOPPER_COUNT, match.stopperPositions.size())
      .AddParam(FOG, TrueOrFalse(match.fog))
      .AddParam(SPECIAL_SHOT_USED, ConvertToList(match.specialShotsInUse))
      .AddParam(STOPPER_DISTANCE, GetStopperDistance(match))
      .AddParam(SPECIAL_SHOT, UIData::currentShot)
      .AddParam(TIER_NUMBER, UIData::tierNumber)
      .AddParam(BALL_INITIAL_Z, static_cast<int>(Constants::GoalZPlane - match.ballPosition.z));
  // These describe the local player's own swipe, so an opponent's kick goes without them.
  if (GamePlayData::IsMyTurn) {
    event.AddParam(DELTA_X, match.deltaX)
        .AddParam(SHOT_TYPE, match.shotType)
        .AddParam(CURVE_POINT, match.ballCurvePoint)
        .AddParam(CURVE_DISTANCE, strikerCurveDistance);
  }
  event.Log();
}

void DefendedEvent(int defendStat, Vec3 ballFinalPos, Vec3 velocity, int earlyLateStat) {
  const MatchFacts match = CurrentMatchFacts();
  // The names are the mirror of KickedEvent's: on the local player's turn it is the opponent who
  // defends. An unknown `defendStat` is not dropped here but reported as "TimeOut".
  auto event =
      DuelEvent(GamePlayData::IsMyTurn ? "opposition_defended_event" : "defended_event", RoomOrTutorial());
  event.AddParam(DEFENDED_STATUS[0], OutcomeName(defendStat))
      .AddParam(DEFENDED_STATUS[1], TimingName(earlyLateStat))
      .AddParam(BALL_POSITION[0], ballFinalPos.x)
      .AddParam(BALL_POSITION[1], ballFinalPos.y)
      .AddParam(VELOCITY_PARAM, glm::length(XZ(velocity)))
      .AddParam(ANIMATION_TYPE, match.keeperAnimIndex)
      .AddParam(SWIPE_DIRECTION, match.keeperSwipe)
      .AddParam(OPPONENT_ROUND_COUNT, match.roundCount);
  if (GamePlayData::IsMyTurn)
    event.AddParam(BOT_SAVE_RATIO, match.botSaveRatio).AddParam(SHOT_TYPE, match.shotType);
  event.Log();
}

void StrikerReplay() {
  FirebaseHelper::CreateEvent("striker_replay_event")
      .AddParam(ROOM_NAME, UIData::roomName)
      .AddParam(USER_ID, UIData::user_id)
      .Log();
}

void InGamePurchaseEvent(int specialShot, int cost) {
  FirebaseHelper::CreateEvent("in_game_purchase_event")
      .AddParam(ROOM_NAME, UIData::roomName)
      .AddParam(OPP_ID, UIData::OUserId)
      .AddParam(SPECIAL_SHOT, specialShot)
      .AddParam(PLAYER_ROUND_COUNT, CurrentMatchFacts().roundCount)
      .AddParam(COST, std::to_string(cost))
      .Log();
}

void InGameChatCommunication(int chatType) {
  DuelEvent("ingame_chat_event").AddParam(EMOJI_OR_WORD, chatType).Log();
}

std::string ScoreList(std::span<const int> scores) {
  // Without the test for an empty list, a lone comma would still be added when there are no
  // scores.
  return scores.empty() ? "" : ConvertToList(scores) + ",";
}

void GameModeEvents::SpecialShotLoadEvent() {
  const MatchFacts match = CurrentMatchFacts();
  FirebaseHelper::CreateEvent("special_shot_load_event")
      .AddParam(IS_STRIKER, TrueOrFalse(GamePlayData::IsMyTurn))
      .AddParam(ROOM_NAME, UIData::roomName)
      .AddParam(OPP_ID, UIData::OUserId)
      .AddParam(SPECIAL_SHOT_LIST_AVAILABLE, ConvertToList(match.availableConsumables))
      .AddParam(SPECIAL_SHOT_LIST_UNAVAILABLE, ConvertToList(match.unavailableConsumables))
      .AddParam(PLAYER_ROUND_COUNT, match.roundCount)
      .AddParam(AVAILABLE_COUNT, match.availableConsumables.size())
      .AddParam(UNAVAILABLE_COUNT, match.unavailableConsumables.size())
      .Log();
}

void GameModeEvents::TargetDataEvent(bool striker) {
  // The two lists run in parallel: entry n of "x" and entry n of "y" are the same target.
  std::vector<float> allX, allY;
  for (const Vec2 target : CurrentMatchFacts().bullsEyePositions) {
    allX.push_back(target.x);
    allY.push_back(target.y);
  }
  FirebaseHelper::CreateEvent(GM_TARGET_LOC_EVENT)
      .AddParam("x", ConvertToList(allX))
      .AddParam("y", ConvertToList(allY))
      .AddParam("striker", TrueOrFalse(striker))
      .Log();
}

void GameModeEvents::TwoInRowEvent() {
  const MatchFacts match = CurrentMatchFacts();
  // A bot match is reported as -1 and one against a person as 1, not as 0 and 1.
  FirebaseHelper::CreateEvent(GM_TWOROW_EVENT)
      .AddParam("winner", match.gameResult)
      .AddParam("bot_game", match.isBotGame ? -1 : 1)
      .AddParam("user_kick", match.turnCount)
      .Log();
}

}  // namespace FirebaseUtils

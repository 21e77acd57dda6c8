#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

// The analytics events of an online match. What they are not handed, they read from `runningMatch`.
namespace FirebaseUtils {

void GamePlayStartedEvent();

// Also floors the drawn points to two decimals, in place.
void StrikerSwipeEvent(std::span<Vec2> swipeData, float len, float startTime, float endTime,
                       Vec2 startCoordinates, Vec2 medianCoordinates, Vec2 endCoordinates);
void KeeperSwipeEvent(Vec2 start, Vec2 end, float swipeTime, float flightTime, float swipeDuration,
                      float keeperPos);
// Sent only while the local player keeps goal.
void KeeperAnimEvent(std::string_view animName);

// Reported with the next shot of the local player.
void SetStrikerCurveDistance(float curveDistance);
// Outcomes: -1 missed, 0 goal, 1 saved, 2 timed out.
void KickedEvent(int shotStat, Vec3 ballFinalPos);
// Timings: -3 too early, -2 too late, -1 the shot was out, 0 no save, 1 on time; anything else is no swipe.
void DefendedEvent(int defendStat, Vec3 ballFinalPos, Vec3 velocity, int earlyLateStat);

void StrikerReplay();
void InGamePurchaseEvent(int specialShot, int cost);
void InGameChatCommunication(int chatType);

// Each value followed by a comma: "1,0,1,".
std::string ScoreList(std::span<const int> scores);

namespace GameModeEvents {

void SpecialShotLoadEvent();
void TargetDataEvent(bool striker);
// Sent at the end of every match, whatever its mode.
void TwoInRowEvent();

}  // namespace GameModeEvents
}  // namespace FirebaseUtils

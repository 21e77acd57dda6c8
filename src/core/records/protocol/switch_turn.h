#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/record.h"
#include "core/records/constants.h"

enum class CategoryType { SPECIAL_SHOT, BOOSTERS, SPECIAL_EFFECTS };

enum class ConsumableStatus { ACTIVATED, PURCHASE_AVAILABLE, PROCESSING, DISABLED, FREE, EQUIPPED };

// A consumable that is on offer to the striker.
struct GameplayConsumableObject {
  CategoryType consumableType = CategoryType::SPECIAL_SHOT;
  int subType = 0;       // Whom it is for: 0 the striker, 1 the keeper.
  int consumableId = 0;  // A ShotType number.
  ConsumableStatus status = ConsumableStatus::ACTIVATED;
  int price = 0;  // In gems.

  RECORD_FIELDS(consumableType, subType, consumableId, status, price)
};

// The defensive wall of a turn.
struct StopperData {
  bool showStopper = false;
  std::vector<Vec3> stoppersPos;

  RECORD_FIELDS(showStopper, stoppersPos)
};

// What the server tells both players at the start of a turn.
struct SwitchTurn {
  // In a score list, 1 is a goal and 0 a shot that did not score.
  static constexpr int kNoResult = -1;

  Vec3 ballPos{};
  StopperData stopperData;
  std::vector<int> firstPlayerScoreList;
  std::vector<int> secondPlayerScoreList;
  std::vector<GameplayConsumableObject> availableMoves;
  std::vector<Vec2> bullsEyePosList;
  int turnCount = 0;  // The turns of both players, from 1.
  int roundCount = 0;
  int turnId = 0;  // The striker's player id.
  int turnIndex = 0;
  int strikerPositionTheta = 0;
  int move = 0;
  bool isBotGame = false;
  float wind = 0;  // Negative to the striker's left.
  bool decisiveShot = false;
  bool strikerSpecialMove = false;
  bool fogStatus = false;
  // In milliseconds: the start of the turn, what is left of it, and the start of the match.
  std::int64_t switchTurnTimeStamp = 0;
  std::int64_t timeLeftInCurrentTurn = 0;
  std::int64_t zureVodoredTimeStamp = 0;

  // Whether a ball can be kicked from the spot that the turn names: on the pitch, in front of the goal.
  bool HasPlayableBallSpot() const {
    constexpr float kWidestSpot = 20, kHighestSpot = 1;
    const bool isNumber = std::isfinite(ballPos.x) && std::isfinite(ballPos.y) && std::isfinite(ballPos.z);
    return isNumber && std::abs(ballPos.x) <= kWidestSpot && ballPos.y >= 0 && ballPos.y <= kHighestSpot &&
           ballPos.z >= 0 && ballPos.z < Constants::GoalZPlane;
  }

  static void VisitFields(auto& turn, auto&& visit) {
    visit("bp", turn.ballPos);
    visit("sd", turn.stopperData);
    visit("fps", turn.firstPlayerScoreList);
    visit("sps", turn.secondPlayerScoreList);
    visit("am", turn.availableMoves);
    visit("bel", turn.bullsEyePosList);
    visit("tc", turn.turnCount);
    visit("rc", turn.roundCount);
    visit("tid", turn.turnId);
    visit("ti", turn.turnIndex);
    visit("spt", turn.strikerPositionTheta);
    visit("mv", turn.move);
    visit("bg", turn.isBotGame);
    visit("wd", turn.wind);
    visit("ds", turn.decisiveShot);
    visit("ssm", turn.strikerSpecialMove);
    visit("fs", turn.fogStatus);
    visit("stts", turn.switchTurnTimeStamp);
    visit("tlct", turn.timeLeftInCurrentTurn);
    visit("gst", turn.zureVodoredTimeStamp);
  }
};

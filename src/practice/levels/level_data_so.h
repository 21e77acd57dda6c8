/*
 * Describes a practice level as plain data: its balls and targets, its wind and its stoppers.
 * LevelDatabase holds a list of these records, and LevelManager hands the parts of one to the
 * managers that build it. The defaults give a level with no bull's eyes, no wind and no stoppers.
 */
#pragma once

#include <vector>

#include "base/record.h"

// The numbers of these enumerations are the ones in assets/levels/practice.json.
enum class BullsEyeMoveSpeed { Fixed, Slow, Fast };
// Values are numbered by position from 0, so inserting or reordering one changes the meaning of
// levels already stored.
enum class BullsEyeMovement { Simple, Complex };
// The names are not the numbers: _10 is 0, _20 is 1 and _50 is 2.
enum class StarWindSpeed { _10, _20, _50 };
enum class StarWindDirection { Positive, Negative };
enum class StopperPlane { First, Second, Third };
enum class StopperMoveSpeed { Fixed, Slow, Fast };
enum class StopperMoveDirection { Positive, Negative };

// One practice level, as it was designed.
struct LevelDataSO {
  struct StarBullsEyeInfo {
    int bullsEyeCount = 0;  // With none, any goal counts.
    BullsEyeMoveSpeed speed = BullsEyeMoveSpeed::Fixed;
    BullsEyeMovement movement = BullsEyeMovement::Simple;

    RECORD_FIELDS(bullsEyeCount, speed, movement)
  };

  struct StarWindInfo {
    bool windStatus = false;
    StarWindSpeed windSpeed = StarWindSpeed::_10;
    StarWindDirection windDirection = StarWindDirection::Positive;

    RECORD_FIELDS(windStatus, windSpeed, windDirection)
  };

  struct StarStopperInfoData {
    StopperPlane plane = StopperPlane::First;
    float xPosition = 0;
    float min_X = -2;  // The range of one who slides alone.
    float max_X = 2;
    StopperMoveSpeed speed = StopperMoveSpeed::Fixed;
    StopperMoveDirection direction = StopperMoveDirection::Positive;
    bool isGrouped = false;

    RECORD_FIELDS(plane, xPosition, min_X, max_X, speed, direction, isGrouped)
  };

  // Separate from the index in the list. LevelDatabase compares it with LevelNumberAvoided.
  int levelNumber = 0;
  int shootBallCount = 5;
  int targetHitCount = 3;
  // Matters only for the random draw; a level with false still comes up in the ordered walk, or as
  // the special one if it is last.
  bool useInRandomizer = true;
  StarBullsEyeInfo bullsEyeInfo;
  StarWindInfo windInfo;
  std::vector<StarStopperInfoData> stoppers;

  RECORD_FIELDS(levelNumber, shootBallCount, targetHitCount, useInRandomizer, bullsEyeInfo, windInfo,
                stoppers)
};

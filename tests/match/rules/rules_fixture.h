/*
 * Carries the state that the rules tests share and the way from a swipe to a flight: Calculate
 * makes the shot, Kick starts it, and FlyTo or FlyFor advance it in fixed steps.
 */
#pragma once

#include <gmock/gmock.h>

#include "match/rules/ball_flight.h"
#include "match/rules/shot_calculation.h"

// The shipped tuning, and short ways to calculate and fly a shot with it.
class RulesTest : public testing::Test {
 protected:
  static constexpr float kBackWall = 78.1f;

  static StrikerInputValues SwipeAt(float x, float y, float drawSpeed = 3,
                                    SHOT_TYPES type = SHOT_TYPES::NON_RAYCAST) {
    return {.drawSpeed = drawSpeed, .ballFinalPos = {x, y, Constants::GoalZPlane}, .shotType = type};
  }

  StrikerOutputValues Calculate(StrikerInputValues swipe, std::vector<CALCULATION_FLAGS> flags = {}) {
    swipe.calculationFlags = std::move(flags);
    return CalculateShot(swipe, tuning.striker, goal, conditions, random);
  }

  BallFlight Kick(const StrikerOutputValues& shot) const {
    return BallFlight(shot, conditions.ballPosition, {goal, tuning.ball, kBackWall});
  }

  // Stops at the first step at or beyond z, so the ball can be up to one step past it. The time
  // limit ends the loop for a ball that turns back earlier.
  static void FlyTo(BallFlight& flight, float z) {
    while (flight.Position().z < z && flight.LocalTime() < 5) flight.Step(kFlightStep);
  }

  static FlightEvents FlyFor(BallFlight& flight, float seconds) {
    for (float t = 0; t < seconds; t += kFlightStep) flight.Step(kFlightStep);
    return flight.TakeEvents();
  }

  MatchTuning tuning = MatchTuning::Load();
  // Has to stay below tuning, since members are initialised in the order of their declaration.
  GoalGeometry goal{tuning.goal};
  ShotConditions conditions;
  base::Random random{7};
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "is off by " << glm::distance(arg, expected);
  return glm::distance(arg, expected) <= tolerance;
}

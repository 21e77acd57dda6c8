#pragma once

#include "match/rules/shot_records.h"
#include "support/game/game_driver.h"

// Plays football in any match scene, with real swipes.

struct Shot {
  Vec2 aim{};           // On the goal plane, in metres from the middle of the goal line.
  float drawSpeed = 3;  // Screens a second: 0.5 gives the softest shot, 3 a beginner's hardest.
  float bend = 0;       // How far the swipe bulges, in screen widths; negative to the left.
};

bool CanShoot();
bool CanDive();
// Where a point of the world is on the screen, in fractions from its bottom left.
Vec2 OnScreen(Vec3 point);

// The swipe from the ball to the aim, as the camera shows them now.
std::vector<Vec2> SwipeFor(const Shot& shot);
// Waits until the striker may swipe, and swipes.
void Shoot(GameDriver& game, const Shot& shot);
// Seconds since the kick; none before it.
float FlightTime();
void WaitForKick(GameDriver& game);
// Until the ball has flown this long.
void WaitForFlightTime(GameDriver& game, float seconds);

// Waits for the opponent's shot, and swipes at an angle (0 is right, 90 is up) so that the swipe counts
// `swipeTime` seconds after the kick.
void Dive(GameDriver& game, float angle, float swipeTime);
// The same, in the right direction and at the right moment; or off by so many degrees and seconds.
void DiveCorrectly(GameDriver& game, float angleError = 0, float timeError = 0);

const TurnRecords& CurrentTurn();
Vec3 BallPosition();

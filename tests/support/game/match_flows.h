#pragma once

#include <vector>

#include "match/shot_result.h"
#include "support/game/football.h"

// Plays an online match with real swipes, from the moment its scene has loaded.

enum class Outcome { Win, Lose };

// Until the rewards are in and the last banner is up. To win, the player shoots at a corner or a target and
// dives as he should; to lose, he shoots wide and lets every shot in. Throws if the match goes the other way,
// which only a bot of high skill, or of none at all, can bring about.
void PlayMatch(GameDriver& game, Outcome outcome);
// The present turn, or the next if the player has done his part in this one; ends with his swipe.
void PlayTurn(GameDriver& game, Outcome outcome);

// Both end as such a turn opens. Turns in the other role are sat out.
void WaitForOwnShot(GameDriver& game);
void WaitForOpponentsShot(GameDriver& game);
// Until the turn after the present one has begun, or the match is over.
void WaitForNextTurn(GameDriver& game);

// From the server's word on; also after the match's scene has gone.
bool IsMatchOver();
// From 1; 0 before the first turn.
int TurnNumber();

// How each turn of the present match ended, as this device announced it.
class ResultLog : public base::Tracked {
 public:
  ResultLog();

  // A mistimed dive counts as what became of the shot.
  std::vector<SHOT_RESULT> results;
};

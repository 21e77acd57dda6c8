/*
 * Turns the start, rounds and end of practice, and the tutorial stages, into analytics events.
 * Each function builds one event through FirebaseHelper, ends the chain with Log and keeps no
 * state here, so the callers must see to the order of the calls.
 */
#include "ads_analytics/analytics/practice_events.h"

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/match_events.h"
#include "ads_analytics/analytics/params_constant.h"

namespace FirebaseUtils {

using namespace ParamsConstant;

void PracticeStartEvent(int practiceInit) {
  FirebaseHelper::CreateEvent(PRACTICE_START_EVENT).AddParam(PRACTICE_INIT, practiceInit).Log();
}

void PracticeModeRoundCompleteEvent(int roundNumber, std::span<const int> scores,
                                    std::span<const int> multipliers) {
  FirebaseHelper::CreateEvent(PRACTICE_MODE_LEVEL_EVENT)
      .AddParam(PM_ROUND, roundNumber)
      .AddParam(PM_SCORE, ScoreList(scores))
      .AddParam(MULTIPLIER, ScoreList(multipliers))
      .Log();
}

// Shots and multipliers arrive as finished text, while the round event passes its numbers through
// ScoreList. Both events use the key MULTIPLIER, so a change to that key affects both.
void PracticeEndEvent(int practiceInit, float timeTaken, int finalScore, std::string_view shots,
                      std::string_view multiplier) {
  FirebaseHelper::CreateEvent(PRACTICE_END_EVENT)
      .AddParam(PRACTICE_INIT, practiceInit)
      .AddParam(TIME_TAKEN, timeTaken)
      .AddParam(FINAL_SCORE, finalScore)
      .AddParam(SHOTS, shots)
      .AddParam(MULTIPLIER, multiplier)
      .Log();
}

void TutorialStateEvent(int state, bool skipped) {
  FirebaseHelper::CreateEvent("tutorial_event")
      .AddParam(TUTORIAL_STAGE, state)
      .AddParam(TUTORIAL_SKIP, TrueOrFalse(skipped))
      .Log();
}

}  // namespace FirebaseUtils

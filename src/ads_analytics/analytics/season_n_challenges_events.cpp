/*
 * Reports what the player sees and does on the challenges screen and in the season pass. The
 * challenge events work from the objects and numbers passed in, and ChallengePageEvent first sorts
 * the challenges into lists by state. SeasonPassEvent takes only the reward name and reads the
 * rest from DataManager::UIData, so that data must be up to date before the call.
 */
#include "ads_analytics/analytics/season_n_challenges_events.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/params_constant.h"
#include "base/clock.h"
#include "core/session/data_manager.h"
#include "engine/time.h"

namespace FirebaseUtilsUI::SeasonNChallengesEvents {

namespace {

std::string Quoted(const ChallengeObject& challenge) {
  return fmt::format("\"{}\"", challenge.challengeHeading);
}

}  // namespace

void ChallengeButtonClicked(int state) {
  FirebaseHelper::CreateEvent("challenge_button_click_event").AddParam("state", state).Log();
}

// Position decides the meaning of a reward: entry 0 is sent as medals and entry 1 as gems. The 0
// given to EntryAt stands in for a missing entry, so a challenge with the single reward 50 sends
// 50 medals and 0 gems.
void ChallengeClaimRewardClickEvent(const ChallengeObject& challengeObject) {
  const auto reward = [&](std::size_t index) { return EntryAt(challengeObject.rewards, index, 0); };
  FirebaseHelper::CreateEvent("challenge_claim_reward_click_event")
      .AddParam(ParamsConstant::CHALLENGE_NAME, challengeObject.challengeHeading)
      .AddParam("reward_medal", reward(0))
      .AddParam("reward_gem", reward(1))
      .Log();
}

void ChallengePageEvent(const std::vector<ChallengeObject>& dailyChallenges, int currentMedalCount,
                        int timeLeft) {
  // The first three lists run in parallel: the same position in each describes one unfinished
  // challenge, so they must be filled together. With A at 2 of 5, B not started at 0 of 3 and C
  // claimed, incomplete holds A and B, progress 2 and 0, outOf 5 and 3, and the count sent is 2.
  std::vector<std::string> incomplete, progress, outOf, complete, claimed;
  for (const ChallengeObject& challenge : dailyChallenges) {
    switch (challenge.GetChallengeState()) {
      // Complete means finished but not yet claimed; a claimed challenge goes into its own list
      // and is not repeated here.
      case ChallengeState::Finished: complete.push_back(Quoted(challenge)); break;
      case ChallengeState::Claimed: claimed.push_back(Quoted(challenge)); break;
      case ChallengeState::NotStarted:
      case ChallengeState::Progress:
        incomplete.push_back(Quoted(challenge));
        progress.push_back(std::to_string(challenge.partCompleted));
        outOf.push_back(std::to_string(challenge.totalParts));
        break;
    }
  }
  FirebaseHelper::CreateEvent("challenge_page_event")
      .AddParam("medal_status", currentMedalCount)
      .AddParam(ParamsConstant::CHALLENGE_INCOMPLETE_NAME, ConvertToList(incomplete))
      .AddParam(ParamsConstant::CHALLENGE_INCOMPLETE_PROGRESS, ConvertToList(progress))
      .AddParam(ParamsConstant::CHALLENGE_INCOMPLETE_PROGRESS_OUTOF, ConvertToList(outOf))
      .AddParam(ParamsConstant::CHALLENGE_INCOMPLETE_COUNT, static_cast<int>(incomplete.size()))
      .AddParam(ParamsConstant::CHALLENGE_COMPLETE_NAME, ConvertToList(complete))
      .AddParam(ParamsConstant::CHALLENGE_CLAIMED_NAME, ConvertToList(claimed))
      .AddParam("time_left", timeLeft)
      .Log();
}

void ChallengeUnlockWithGemButtonClicked(int gemUsed, bool enoughGem) {
  FirebaseHelper::CreateEvent("challenge_open_gem_event")
      .AddParam("gem_used", gemUsed)
      .AddParam("enough_gem", enoughGem ? 1 : 0)
      .Log();
}

void UnlockedChallengesNameEvent(const std::vector<ChallengeObject>& unlockChallengesList) {
  std::vector<std::string> names;
  for (const ChallengeObject& challenge : unlockChallengesList) names.push_back(challenge.challengeHeading);
  FirebaseHelper::CreateEvent("challenge_open_name_event")
      .AddParam(ParamsConstant::CHALLENGE_NAME, ConvertToList(names))
      .Log();
}

void SeasonPassEvent(std::string_view rewardName) {
  namespace UIData = DataManager::UIData;
  // Despite its name, seasonRefreshTimeLeft is used as a point in time in Unix milliseconds. A
  // refresh at 1,000,000 with the clock at 400,000 leaves 600,000; once the moment has passed, the
  // result is negative.
  const std::int64_t left = UIData::seasonRefreshTimeLeft - base::ToUnixMilliseconds(engine::Now());
  // The null test on seasonObject comes before the read of premiumEnabled, so without a season
  // loaded pro_pass is 0.
  FirebaseHelper::CreateEvent("session_pass_event")
      .AddParam("pro_pass", UIData::seasonObject && UIData::seasonObject->premiumEnabled ? 1 : 0)
      .AddParam("reward_name", rewardName)
      .AddParam("refresh_time", left)
      .AddParam("current_level", UIData::seasonRewardProgress)
      .AddParam("medal", UIData::medalsCount)
      .Log();
}

}  // namespace FirebaseUtilsUI::SeasonNChallengesEvents

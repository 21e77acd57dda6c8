#pragma once

#include <string_view>
#include <vector>

#include "core/records/challenges.h"

// The analytics events of the challenges screen, its home button and the season pass.
namespace FirebaseUtilsUI::SeasonNChallengesEvents {

// `state` is the home button's ChallengeButtonState when it opens the screen.
void ChallengeButtonClicked(int state);
void ChallengeClaimRewardClickEvent(const ChallengeObject& challengeObject);
// The screen as it opens: today's challenges by state, the medals towards the next level, and the hours
// left until the challenges are replaced.
void ChallengePageEvent(const std::vector<ChallengeObject>& dailyChallenges, int currentMedalCount,
                        int timeLeft);
// Too few gems send 0 and false.
void ChallengeUnlockWithGemButtonClicked(int gemUsed, bool enoughGem);
void UnlockedChallengesNameEvent(const std::vector<ChallengeObject>& unlockChallengesList);
// A season pass reward is claimed; `rewardName` such as "coin 250" or "spin".
void SeasonPassEvent(std::string_view rewardName);

}  // namespace FirebaseUtilsUI::SeasonNChallengesEvents

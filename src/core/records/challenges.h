#pragma once

#include <string>
#include <vector>

#include "base/record.h"

enum class ChallengeType { UI, Gameplay };
enum class ChallengeState { Finished, NotStarted, Progress, Claimed };

// One daily challenge or achievement.
struct ChallengeObject {
  std::string challengeId;
  std::string challengeHeading;
  std::string notificationHeading;  // Announces progress during a match.
  std::string description;
  std::string challengeImageID;
  std::string subCategory;  // Names the card's icon.
  bool rewardClaimed = false;
  bool premiumChallenge = false;
  int partCompleted = 0;
  int totalParts = 0;
  std::vector<int> rewards;  // Medals, then gems.
  ChallengeType challengeType = ChallengeType::UI;

  ChallengeState GetChallengeState() const;
  // Such as "2 / 5".
  std::string GetProgress() const;
  float GetSliderProgress() const;

  RECORD_FIELDS(challengeId, challengeHeading, notificationHeading, description, challengeImageID,
                subCategory, rewardClaimed, premiumChallenge, partCompleted, totalParts, rewards,
                challengeType)
};

// The server's word that a challenge has moved on.
struct ChallengeNotified {
  std::string challengeId;
  int partCompleted = 0;

  RECORD_FIELDS(challengeId, partCompleted)
};

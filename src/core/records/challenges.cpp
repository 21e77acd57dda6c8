#include "core/records/challenges.h"

#include <fmt/format.h>

ChallengeState ChallengeObject::GetChallengeState() const {
  if (partCompleted == 0) return ChallengeState::NotStarted;
  if (rewardClaimed) return ChallengeState::Claimed;
  return partCompleted < totalParts ? ChallengeState::Progress : ChallengeState::Finished;
}

std::string ChallengeObject::GetProgress() const { return fmt::format("{} / {}", partCompleted, totalParts); }

float ChallengeObject::GetSliderProgress() const {
  // A challenge without parts is either untouched or done, and its bar agrees with its state.
  if (totalParts <= 0) return partCompleted > 0 ? 1 : 0;
  return static_cast<float>(partCompleted) / static_cast<float>(totalParts);
}

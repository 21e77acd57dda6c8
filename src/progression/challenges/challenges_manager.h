#pragma once

#include <vector>

#include "core/records/challenges.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

class ChallengesPrefab;

// The challenges screen: the season level over the list of achievements and today's daily challenges, with
// the offer of more for gems. It covers the home tabs until the player goes back.
class ChallengesManager : public engine::Behaviour {
 public:
  enum class LockedChallengesState { locked, unlocked, appeared };

  // While the screen is open.
  static inline engine::Ref<ChallengesManager> Instance;

  // After a claim: the header, the offer of more challenges, and the cards named in challengeRefreshQueue.
  void Refresh();
  void InstantiateChallenges();
  // Adds the challenges that the last gem unlock bought, one after another.
  engine::Routine InstantiateUnlockedChallenges();
  void SetProgress();
  LockedChallengesState GetLockedChallengesState() const;
  void BackButtonFunction();
  // Closes the screen at once, with no interstitial, and sets home up again: for a screen that takes its
  // place.
  void DestroyThis();

  const std::vector<engine::Ref<ChallengesPrefab>>& Cards() const { return challenges; }
  engine::Object Content() const { return content; }
  const engine::Widget& MedalBar() const { return medalBar; }
  const engine::Image& MedalFill() const { return medalFill; }
  const engine::Image& LevelBadge() const { return rewardLevelImage; }
  const engine::Text& LevelText() const { return levelText; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnBackKey();
  void SetRewardLevel();
  void SetSlider();
  void UpdateChallenges();
  void DestroyScrollContent();
  void PlaceLockedCard();
  engine::Ref<ChallengesPrefab> AddCard(const ChallengeObject& challenge, bool isAchievement);

  std::vector<engine::Ref<ChallengesPrefab>> challenges;
  engine::Ref<ChallengesPrefab> lockedCard;
  LockedChallengesState lockedChallengesState = LockedChallengesState::locked;
  bool closing = false;

  engine::Button backButton = Field("backButton");
  engine::Object content = Field("content");
  engine::Object scrollView = Field("scrollView");
  engine::Image rewardLevelImage = Field("rewardLevelImage");
  engine::Text levelText = Field("levelText");
  engine::Widget medalBar = Field("medalBar");
  engine::Image medalFill = Field("medalFill");
  engine::Text medalText = Field("medalText");
  engine::Template cardTemplate = Field("cardTemplate");
  engine::Template refreshTimerTemplate = Field("refreshTimerTemplate");
};

// Hours and minutes to the next midnight in UTC, when today's challenges are replaced.
struct TimeLeft {
  std::int64_t hours = 0, minutes = 0;
  bool operator==(const TimeLeft&) const = default;
};
TimeLeft TimeToReset(base::TimePoint now);

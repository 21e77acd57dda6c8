#pragma once

#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/animation/tween.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

class SeasonRewardSectionPrefab;

// A level whose premium reward the teaser advertises.
struct TeaserRewardDetails {
  int index = 0;
  int bagType = -1;  // BASIC 0, ADVANCE 1, PRO 2; -1 for a reward that is no bag.
  int tier = -1;
  engine::Picture rewardImage;
  std::string label;  // The premium reward's name on its row.
};

// The "Rewards" side of the challenges screen: every level of the season in a row with its free and its
// premium reward, the mark on the highest level reached, a teaser of the next notable premium reward, and
// the time left. Once the server reports the season over, the leftovers stay claimable until the player
// skips to the next season.
class SeasonsManager : public engine::Behaviour {
 public:
  // While the challenges screen is open.
  static inline engine::Ref<SeasonsManager> Instance;

  // Builds the list again from the season as the server last described it.
  void SetSeasonRewards();
  void SetSeasonEnded();
  void EnableClaimRewardAnim(int rewardLevel, bool isPremium);
  // Withdraws the ad offer of the level before `rewardLevel - 1`, which a free claim there has replaced.
  void DisableRewardedAdButton(int rewardLevel);
  // The other side of the screen is shown: the teaser goes, and stops moving.
  void HideTeaser();
  void TeaserRewardButtonFunction();
  void SkipButtonFunction();

  const std::vector<engine::Ref<SeasonRewardSectionPrefab>>& Rows() const { return rows; }
  const std::vector<TeaserRewardDetails>& Teasers() const { return teaserRewardsList; }
  int CurrentTeaserIndex() const { return currentTeaserIndex; }
  float ScrollPosition() const;
  bool IsShown() const { return shown; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Init();
  void DestroyScrollContent();
  void SetScrollPosition(float pos);
  void OnScroll();
  engine::Routine DelayedScroll();
  void NewRewardUnlockedAnim();
  void TeaserRewardAnimation();
  void SetTeaserReward();
  void SlideTeaserAway();
  void OpenSeasonEndedPopup();

  std::vector<engine::Ref<SeasonRewardSectionPrefab>> rows;
  std::vector<TeaserRewardDetails> teaserRewardsList;
  std::vector<int> teaserIndexes;
  int currentTeaserIndex = 0;
  bool shown = false;
  engine::Object marker;
  engine::Tween teaserTween, scrollTween;
  engine::Task scrolling;

  engine::Object content = Field("content");
  engine::ScrollView scrollView = Field("scrollView");
  engine::Object seasonCover = Field("seasonCover");
  engine::Text seasonNoText = Field("seasonNoText");
  engine::Text timerText = Field("timerText");
  engine::Object timerCountdown = Field("timerCountdown");
  engine::Object timerEnded = Field("timerEnded");
  engine::Button rewardTeaser = Field("rewardTeaser");
  engine::Image teaserPicture = Field("teaserPicture");
  engine::Text teaserText = Field("teaserText");
  engine::Button backButton = Field("backButton");
  engine::Button skipButton = Field("skipButton");
  engine::Template headerTemplate = Field("headerTemplate");
  engine::Template rowTemplate = Field("rowTemplate");
  engine::Template markerTemplate = Field("markerTemplate");
};

// The season's time left, as the cover shows it: days and hours, or hours and minutes in its last day.
std::string SeasonTimeLeftText(std::int64_t endMillis, base::TimePoint now);

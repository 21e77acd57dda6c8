#pragma once

#include <functional>

#include "core/records/bags.h"
#include "core/records/season.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// One level of the season pass: its free reward and its premium one on either side of the level badge. A tap
// claims a reward by the claim rules; coins and gems are paid at once, the rest comes with the server's
// reply. While the premium track is closed, the latest level whose free reward is taken offers its premium
// one for a rewarded ad.
class SeasonRewardSectionPrefab : public engine::Behaviour {
 public:
  void SetSeasonRewards(const SeasonRewardObject& freeRewardObject,
                        const SeasonRewardObject& premiumRewardObject, int rewardLevel,
                        bool isNextRewardClaimed);
  // Shows that side's claim animation when its reward can now be claimed.
  void EnableClaimRewardAnim(bool isPremium);
  void DisableRewardedAdButton();
  // The level has just been reached.
  void RewardUnclockedAnim();

  int Level() const { return rewardLevel; }
  // The picture of that side's reward, for the teaser.
  engine::Picture GetRewardImage(bool isPremium) const { return isPremium ? premiumPicture : freePicture; }
  // What that side's reward is called on the row.
  const std::string& GetRewardLabel(bool isPremium) const { return labels[isPremium ? 1 : 0]; }
  bool IsAdOfferShown() const { return isPremiumRewardAdButtonShown; }

 private:
  using Action = void (SeasonRewardSectionPrefab::*)(const SeasonRewardObject&, bool);

  void OnCreate() override;
  void SetReward(const SeasonRewardObject& rewardObject, bool isPremium);
  void SetRewardLevel();
  void SetCollectedIcon(const SeasonRewardObject& rewardObject, bool isPremium);
  bool CheckReadyToClaimReward(const SeasonRewardObject& rewardObject, bool isPremium,
                               bool isClaimingReward) const;
  void Tapped(bool isPremium);
  void ClaimReward(bool isPremium);
  void ClaimCoinReward(const SeasonRewardObject& rewardObject, bool isPremium);
  void ClaimGemReward(const SeasonRewardObject& rewardObject, bool isPremium);
  void ClaimBagReward(const SeasonRewardObject& rewardObject, bool isPremium);
  void ClaimSpecialCardReward(const SeasonRewardObject& rewardObject, bool isPremium);
  void ClaimBallAttributeRewards(const SeasonRewardObject& rewardObject, bool isPremium);
  void ClaimSpinReward(const SeasonRewardObject& rewardObject, bool isPremium);
  void MarkClaimed(bool isPremium);
  void SendClaimRequest(bool isPremium);
  void CheckNextReward(bool isPremium);
  void ShowAdOffer(bool shown);
  SeasonRewardObject& Reward(bool isPremium) const;

  struct Side {
    engine::Button button;
    engine::Object holder;
    engine::Image picture;
    engine::Text name;
    engine::Object collectedIcon;
    engine::Object claimAnim;
  };
  Side& SideOf(bool isPremium) { return isPremium ? premium : free; }
  const Side& SideOf(bool isPremium) const { return isPremium ? premium : free; }

  int rewardLevel = 0;
  bool isPremiumRewardAdButtonShown = false;
  // A spin is paid by the server's reply, which closes the screen: until then the reward is not tapped again.
  bool spinClaimPending = false;
  Action actions[2] = {nullptr, nullptr};
  SeasonBagDetails bagDetails;
  CardDetailsContent cardDetails;
  engine::Picture freePicture, premiumPicture;
  std::string labels[2];

  Side free{Field("freeReward"),     Field("freeRewardParent"),        Field("freeRewardPicture"),
            Field("freeRewardName"), Field("freeRewardCollectedIcon"), Field("freeRewardClaimAnim")};
  Side premium{
      Field("premiumReward"),     Field("premiumRewardParent"),        Field("premiumRewardPicture"),
      Field("premiumRewardName"), Field("premiumRewardCollectedIcon"), Field("premiumRewardClaimAnim")};
  engine::Object centreLine = Field("centreLine");
  engine::Object glowRing = Field("glowRing");
  engine::Object freeRewardIcon = Field("freeRewardIcon");
  engine::Image rewardsProgressIcon = Field("rewardsProgressIcon");
  engine::Text seasonProgressText = Field("seasonProgressText");
  engine::Button premiumRewardAdButton = Field("premiumRewardAdButton");
  engine::Object lockedLook = Field("lockedLook");
  engine::Template claimPopup = Field("claimPopup");
};

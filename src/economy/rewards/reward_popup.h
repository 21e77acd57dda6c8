#pragma once

#include <memory>

#include "economy/currency/currency_lerping.h"
#include "economy/rewards/pop_up_reward_params.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// What the opener of a reward popup does with the claim.
class IPopUpActionsParams {
 public:
  virtual ~IPopUpActionsParams() = default;

  // False when the popup shows and when the reward is claimed without an ad; true once an ad has paid, before
  // the claim.
  virtual void OnRewardedWatched(bool watched) = 0;
  // At most once a popup, after the popup has credited any coins or gems.
  virtual void ClaimButtonFunction() = 0;
  // Exactly once, however the popup went: the popup has already closed itself.
  virtual void BackToHome() = 0;
};

// The popup that shows one reward, with a main button (claim, or an ad that upgrades it), a tap-to-claim
// button for the plain reward, and a close button.
class RewardPopup : public engine::Behaviour {
 public:
  void ShowPopup(PopUpRewardParams params, std::shared_ptr<IPopUpActionsParams> actions);

  void PopupButtonClicked();
  void ClaimReward();
  void ClosePopup();
  void UpgradeRewardAndClaim();
  void StopBallRotation();
  static std::string_view GetBagType(PopUpRewardTypeEnum rewardType);

  const PopUpRewardParams& Params() const { return popUpRewardParams; }
  bool HasClaimed() const { return claimed; }

 private:
  // A tap on the backdrop, or the end of the scene, also ends it.
  void OnDestroy() override { GoHome(true); }

  engine::Routine SetUpSoon();
  engine::Routine TurnBall();
  void ClaimCurrency(std::int64_t targetInitialValue);
  void GoHome(bool isClosing = false);

  engine::Text titleText = Field("titleText");
  engine::Text rewardNameText = Field("rewardNameText");
  engine::Text popupButtonText = Field("popupButtonText");
  engine::Image rewardImage = Field("rewardImage");
  engine::Widget buttonIcon = Field("buttonIcon");
  engine::Button closeButton = Field("closeButton");
  engine::Button popUpButton = Field("popUpButton");
  engine::Button tapToClaimButton = Field("tapToClaimButton");
  engine::Ref<CurrencyLerping> coinLerping = Field("coinLerping").Or(engine::Ref<CurrencyLerping>());
  float flightPause = Field("flightPause").Or(0.5f);

  PopUpRewardParams popUpRewardParams;
  std::shared_ptr<IPopUpActionsParams> popUpActionsParams;
  engine::Task ballTurn;
  bool isFreeRewards = false;
  bool claimed = false;
  bool wentHome = false;
};

// Opens the reward popup from a preset. Every show works on a copy of the preset.
class RewardPopUpManager {
 public:
  using Actions = std::shared_ptr<IPopUpActionsParams>;
  using PopUpTypeEnum = PopUpType::PopUpTypeEnum;

  static engine::Ref<RewardPopup> ShowCoinsPopup(PopUpTypeEnum popUpTypeEnum, Actions popUpActionsParams,
                                                 std::string rewardSprite, int amount);
  static engine::Ref<RewardPopup> ShowGemsPopup(PopUpTypeEnum popUpTypeEnum, Actions popUpActionsParams,
                                                std::string rewardSprite, int amount);
  // Nothing opens for a bag type other than "BASIC", "ADVANCE" and "PRO".
  static engine::Ref<RewardPopup> ShowBagsPopup(PopUpTypeEnum popUpTypeEnum, Actions popUpActionsParams,
                                                std::string rewardSprite, std::string_view bagType);
  static engine::Ref<RewardPopup> ShowAttributeCardPopup(PopUpTypeEnum popUpTypeEnum,
                                                         Actions popUpActionsParams, std::string rewardSprite,
                                                         std::string_view itemName);
  static engine::Ref<RewardPopup> ShowBallCardPopup(PopUpTypeEnum popUpTypeEnum, Actions popUpActionsParams,
                                                    std::string rewardSprite, std::string_view itemName);
  static engine::Ref<RewardPopup> ShowVirtualItemPopup(PopUpTypeEnum popUpTypeEnum,
                                                       Actions popUpActionsParams, std::string rewardSprite,
                                                       std::string_view itemName);
  static engine::Ref<RewardPopup> ShowSpinWheelCardPopup(PopUpTypeEnum popUpTypeEnum,
                                                         Actions popUpActionsParams,
                                                         std::string rewardSprite);
  static engine::Ref<RewardPopup> ShowPopup(PopUpRewardParams params, Actions actions);

 private:
  static engine::Ref<RewardPopup> Show(PopUpRewardParams params, PopUpTypeEnum popUpTypeEnum,
                                       Actions popUpActionsParams, std::string rewardSprite);
  static engine::Ref<RewardPopup> ShowCurrency(PopUpRewardParams params, PopUpTypeEnum popUpTypeEnum,
                                               Actions popUpActionsParams, std::string rewardSprite,
                                               int amount);
};

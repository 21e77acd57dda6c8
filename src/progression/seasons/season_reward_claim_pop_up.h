#pragma once

#include "core/records/season.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The popup of a claimed ball or attribute card: the card with its level and its progress to the next
// upgrade, counting the new card, and the item's name. It counts the card on the device until the server's
// reply replaces the player's balls or attributes.
class SeasonRewardClaimPopUp : public engine::Behaviour {
 public:
  // Any other kind of reward leaves the popup unfilled.
  void SetPopUp(const SeasonRewardObject& rewardObject);

 private:
  void OnCreate() override;
  void SetBallReward(const SeasonRewardObject& rewardObject);
  void SetAttributeReward(const SeasonRewardObject& rewardObject);
  void ShowCard(bool isBall, const engine::Picture& icon, int level, int cards, int required);
  void CloseButtonFunction();
  void ActionButtonFunction();

  engine::Button closeButton = Field("closeButton");
  engine::Button actionButton = Field("actionButton");
  engine::Text actionText = Field("actionText");
  engine::Object rewardParent = Field("rewardParent");
  engine::Image cardIconImage = Field("cardIconImage");
  engine::Text cardLevel = Field("cardLevel");
  engine::Image cardProgress = Field("cardProgress");
  engine::Text cardProgressText = Field("cardProgressText");
  engine::Text itemName = Field("itemName");
  engine::Text itemValue = Field("itemValue");
};

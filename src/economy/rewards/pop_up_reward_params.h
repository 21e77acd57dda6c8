#pragma once

#include <string>

#include "core/records/bags.h"

namespace PopUpType {
// Who opens the reward popup: it picks the heading, the button and how a claim goes.
enum class PopUpTypeEnum { SPIN_WHEEL, DAILY_REWARDS, FREE_REWARDS };
}  // namespace PopUpType

// What one reward popup shows and pays.
struct PopUpRewardParams {
  PopUpType::PopUpTypeEnum PopUpTypeEnum = PopUpType::PopUpTypeEnum::SPIN_WHEEL;
  PopUpRewardTypeEnum RewardTypeEnum = PopUpRewardTypeEnum::NO_REWARD;
  std::string RewardText;  // A preset's holds "{0}".
  std::string ButtonText;
  int RewardMultiplier = 0;       // What an ad multiplies coins and gems by.
  bool RewardedAdStatus = false;  // The main button plays a rewarded ad and upgrades the reward.
  std::string RewardImage;        // The picture's asset key.
  int Amount = 0;

  PopUpRewardParams() = default;
  PopUpRewardParams(PopUpRewardTypeEnum rewardType, std::string rewardText, std::string buttonText,
                    int multiplier, bool adStatus)
      : RewardTypeEnum(rewardType),
        RewardText(std::move(rewardText)),
        ButtonText(std::move(buttonText)),
        RewardMultiplier(multiplier),
        RewardedAdStatus(adStatus) {}
};

// The nine presets, in the language that was current when they were first asked for.
namespace PopUpRewardConstants {

struct Presets {
  PopUpRewardParams COINS_PARAMS, GEM_PARAMS, BASIC_BAG_PARAMS, ADVANCE_BAG_PARAMS, PRO_BAG_PARAMS,
      COSTUME_CARD_PARAMS, BALL_CARD_PARAMS, ATTRIBUTE_CARD_PARAMS, SPIN_WHEEL_PARAMS;
  std::string FREE_REWARD_BUTTON_TEXT;
};

const Presets& Get();

// Puts `value` where "{0}" stands.
std::string Format(std::string_view text, std::string_view value);

}  // namespace PopUpRewardConstants

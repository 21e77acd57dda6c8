#pragma once

#include <vector>

#include "core/records/progression_rewards.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

namespace ZureVodor::DailyLogin {

enum class CardStatus { TO_CLAIM, COLLECT, CLAIMED, MISSED };

// Claimed whatever its place; before today missed, today's to collect, later ones to come.
CardStatus GetCardStatus(bool itemIsRewardClaimed, int dataIndex, int cardIndex);

// What a day's reward shows: its amount or name, and its picture.
struct DayRewardLook {
  std::string title;
  std::string picture;
};
// Nothing for a type outside coins, gems, bags and special cards, or a bag of no known type.
std::optional<DayRewardLook> LookOf(const DailyRewardContent& reward, bool onMultiCard);

}  // namespace ZureVodor::DailyLogin

// One of the first six days.
class DailyRewardSingleCard : public engine::Behaviour {
 public:
  void GetCardDetails(const DailyRewardObject& day, ZureVodor::DailyLogin::CardStatus status, int cardIndex);
  void SetCardStatus(ZureVodor::DailyLogin::CardStatus status, int index);

 private:
  engine::Text titleText = Field("titleText");
  engine::Image cardImage = Field("cardImage");
  engine::Object overlay = Field("overlay");
  engine::Object tickIcon = Field("tickIcon");
  engine::Text bottomText = Field("bottomText");
};

// The seventh day, which can hold several rewards, one slot each.
class DailyRewardMultiCard : public engine::Behaviour {
 public:
  void GetCardDetails(const DailyRewardObject& day, ZureVodor::DailyLogin::CardStatus status, int cardIndex);

 private:
  engine::Text bottomText = Field("bottomText");
  engine::Object slots = Field("slots");
};

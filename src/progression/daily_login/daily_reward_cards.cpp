/*
 * Turns the days of the login calendar into cards. GetCardStatus places a day against today's
 * index, and LookOf translates a reward into a title and a picture, or into nothing when its
 * content can't be read. A single card takes the first reward of its day and a multi card fills
 * one slot per reward; both hide the picture or slot that has no look and still show the day's
 * status.
 */
#include "progression/daily_login/daily_reward_cards.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(DailyRewardSingleCard);
REGISTER_BEHAVIOUR(DailyRewardMultiCard);

namespace ZureVodor::DailyLogin {

namespace {

constexpr char kSpecialCards[] = "Sprites/NonRetina/ZureVodor/Challenges/Seasons/Icons/sp_cards_icon";
constexpr char kCoinStack[] = "Sprites/NonRetina/ZureVodor/DailyLogin/coin_stack";
constexpr char kGemStack[] = "Sprites/NonRetina/ZureVodor/DailyLogin/gem_stack";
// Looked up with the index that GetBagType returns, as NonRetina::bags is, so the order here must
// follow it.
constexpr std::array<std::string_view, 3> kBagNames{"BASIC_BAG", "ADVANCE_BAG", "PRO_BAG"};

std::optional<std::int64_t> AmountOf(const base::Json& content) {
  // Content of another JSON kind, such as text, gives no amount instead of throwing from get.
  if (!content.is_number_integer()) return std::nullopt;
  return content.get<std::int64_t>();
}

}  // namespace

CardStatus GetCardStatus(bool itemIsRewardClaimed, int dataIndex, int cardIndex) {
  // Tested first, or a day claimed earlier would read as missed. With dataIndex 3 and nothing
  // claimed, cards 0 to 2 are missed, card 3 is to collect and card 4 is still to come.
  if (itemIsRewardClaimed) return CardStatus::CLAIMED;
  if (cardIndex < dataIndex) return CardStatus::MISSED;
  return cardIndex == dataIndex ? CardStatus::COLLECT : CardStatus::TO_CLAIM;
}

std::optional<DayRewardLook> LookOf(const DailyRewardContent& reward, bool onMultiCard) {
  switch (reward.rewardType) {
    case DailyRewardType::COINS:
    case DailyRewardType::GEMS: {
      const auto amount = AmountOf(reward.content);
      if (!amount) return std::nullopt;
      const bool coins = reward.rewardType == DailyRewardType::COINS;
      return DayRewardLook{engine::LocaliseNumber(*amount) + (coins ? " <sprite=0>" : " <sprite=1>"),
                           coins ? kCoinStack : kGemStack};
    }
    case DailyRewardType::BAG: {
      const std::string type = reward.content.is_string() ? reward.content.get<std::string>() : "";
      const int bag = DataManager::UIData::GetBagType(type);
      if (bag < 0) return std::nullopt;
      return DayRewardLook{LanguageUtils::GetLocaleString(kBagNames[static_cast<std::size_t>(bag)]),
                           std::string(NonRetina::bags[static_cast<std::size_t>(bag)])};
    }
    case DailyRewardType::CONSUMABLES: {
      const auto amount = AmountOf(reward.content);
      if (!amount) return std::nullopt;
      // A count of 5 reads "X5" on the multi card and a localised phrase with the number on a
      // single one.
      return DayRewardLook{
          onMultiCard ? "X" + std::to_string(*amount) : engine::LocaliseCount("Count_Special_Cards", *amount),
          kSpecialCards};
    }
    case DailyRewardType::ALL_COMBINED: break;
  }
  return std::nullopt;
}

}  // namespace ZureVodor::DailyLogin

using ZureVodor::DailyLogin::CardStatus;

namespace {

std::string BottomText(CardStatus status, int index) {
  switch (status) {
    case CardStatus::TO_CLAIM:
      // The index counts from 0, so card 0 reads as day 1.
      return LanguageUtils::GetSmartString("Day_Number", {{"day", std::to_string(index + 1)}});
    case CardStatus::COLLECT: return LanguageUtils::GetLocaleString("Collect");
    case CardStatus::CLAIMED: return LanguageUtils::GetLocaleString("Claimed");
    case CardStatus::MISSED: return LanguageUtils::GetLocaleString("Missed");
  }
  return {};
}

}  // namespace

void DailyRewardSingleCard::GetCardDetails(const DailyRewardObject& day, CardStatus status, int cardIndex) {
  // Calling front() on an empty list is undefined, so a day without rewards has to be caught
  // before LookOf.
  const auto look =
      day.rewardValue.empty() ? std::nullopt : ZureVodor::DailyLogin::LookOf(day.rewardValue.front(), false);
  if (look) {
    titleText.SetText(look->title);
    cardImage.SetPicture(look->picture);
  } else {
    base::log::Warning("Day {} holds no reward that can be shown", cardIndex + 1);
  }
  cardImage.SetActive(look.has_value());
  SetCardStatus(status, cardIndex);
}

void DailyRewardSingleCard::SetCardStatus(CardStatus status, int index) {
  // Sent as the enum's number, from 0 for TO_CLAIM to 3 for MISSED, so reordering CardStatus
  // changes what the card receives.
  GetObject().Set("status", static_cast<int>(status));
  bottomText.SetText(BottomText(status, index));
  overlay.SetActive(status == CardStatus::CLAIMED || status == CardStatus::MISSED);
  tickIcon.SetActive(status == CardStatus::CLAIMED);
}

void DailyRewardMultiCard::GetCardDetails(const DailyRewardObject& day, CardStatus status, int cardIndex) {
  const std::vector<engine::Object> entries = slots.Children();
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const auto look =
        j < day.rewardValue.size() ? ZureVodor::DailyLogin::LookOf(day.rewardValue[j], true) : std::nullopt;
    // A reward without a look leaves its own slot hidden and later rewards keep their places;
    // rewards beyond the last slot are not shown.
    entries[j].SetActive(look.has_value());
    if (!look) continue;
    const std::vector<engine::Object> parts = entries[j].Children();
    // A slot must hold its text as first child and its image as second; at() throws if either is
    // absent.
    parts.at(0).As<engine::Text>().SetText(look->title);
    parts.at(1).As<engine::Image>().SetPicture(look->picture);
  }
  GetObject().Set("status", static_cast<int>(status));
  // The last day's card says how it stands in words alone: it has no shade and no tick.
  bottomText.SetText(BottomText(status, cardIndex));
}

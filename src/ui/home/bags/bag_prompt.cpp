/*
 * Fills the bag prompt's template and answers its buttons. Each prompt's SetData stores the
 * record, takes its buttons from the view, has BagPopUp::SetData fill the shared parts, and then
 * sets up the skip button and attaches the handlers. A locked bag can start unlocking; the other
 * prompt opens the bag for gems and refreshes its time and price every second while the bag
 * unlocks. Both can skip by an ad, whose reward is handled apart from the prompt.
 */
#include "ui/home/bags/bag_prompt.h"

#include <fmt/format.h>

#include <stdexcept>

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/ad_events.h"
#include "ads_analytics/analytics/bag_events.h"
#include "ads_analytics/analytics/params_constant.h"
#include "base/log.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_transaction_handler.h"
#include "net/requests/request_handler_manager.h"
#include "ui/home/bags/bags_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

namespace UIData = DataManager::UIData;
using HomeScreen::BagSlotData;
using HomeScreen::BagsManager;

REGISTER_BEHAVIOUR(BagPromptView);

namespace {

// The reward of a watched ad belongs to the bag, whatever became of the screen that offered it.
void SkipWaitOf(const std::string& uid) {
  if (!BagsManager::Instance()) base::log::Warning("The home screen went during the ad; skipping anyway");
  BagsManager::SendReadyBagRequest(uid, 0, true);
  FirebaseUtilsUI::AdEvents::RewardedAdEvent(FirebaseUtilsUI::AdEvents::AdStatus::USER_REWARDED,
                                             ParamsConstant::AD_REWARD[0]);
}

}  // namespace

// ---- Both prompts

void BagPopUp::SetState() { throw std::logic_error("A bag prompt has no slot state"); }
void BagPopUp::RemoveState() { throw std::logic_error("A bag prompt has no slot state"); }

std::string_view BagPopUp::GetBackgroundImage(int type) {
  static constexpr std::string_view kBackgrounds[] = {
      "Sprites/NonRetina/ZureVodor/Home/Bags/BagPrompt/basic_bag",
      "Sprites/NonRetina/ZureVodor/Home/Bags/BagPrompt/advance_bag",
      "Sprites/NonRetina/ZureVodor/Home/Bags/BagPrompt/pro_bag"};
  // A type other than 1 or 2 falls back to the first picture, so a type of 7 shows the basic bag
  // instead of reading past the array.
  return kBackgrounds[type == 1 || type == 2 ? type : 0];
}

// Reads `data` and `view`, so a subclass must store its record before it calls this.
void BagPopUp::SetData() {
  SetBagInfo();
  SetBagImage();
  SetCardsCount();
  SetCloseButton();
  SetUnlockText();
}

void BagPopUp::SetBagInfo() const {
  view->background.SetPicture(GetBackgroundImage(data.type));
  view->tierText.SetText(GetTierNum(data.tier));
  view->bagTypeText.SetText(GetBagTypeName(data.type));
}

void BagPopUp::SetBagImage() const { view->bagImage.SetPicture(GetBagSprite(data.type)); }

void BagPopUp::SetCardsCount() const {
  // Type 0 counts three cards, and every other type four.
  view->cardCountText.SetText(
      LanguageUtils::GetSmartString("Bag_Card_Count", {{"count", std::to_string(data.type == 0 ? 3 : 4)}}));
}

void BagPopUp::SetCloseButton() {
  view->closeButton.OnClick().Add(this, [this] {
    Sound::Play(AudioConstants::BACK);
    if (UI::DependencyManager::instance) UI::DependencyManager::instance->ClosePopup(view->root);
  });
}

void BagPopUp::SetUnlockText() const {
  // A locked bag shows how long its unlocking takes in full, any other what is left of it.
  view->unlockTimeText.SetText(
      data.isLocked
          ? LanguageUtils::GetSmartString("Bag_Unlock_Takes", {{"time", GetUnlockTime(data)}})
          : LanguageUtils::GetSmartString("Bag_Time_Left", {{"time", GetRemainingTime(data.timeLeft)}}));
}

void BagPopUp::SetButtonText(bool bagLocked) const {
  // The first argument changes its meaning with the second: the bag's type when it is locked, its
  // time left when it is not.
  const int price = GetGemsToOpen(bagLocked ? data.type : data.timeLeft, bagLocked);
  view->featureText.SetText(fmt::format("{} {} <sprite=1>", LanguageUtils::GetCamelLocaleString("OPEN_NOW"),
                                        engine::LocaliseNumber(price)));
}

void BagPopUp::WatchAdToSkip() {
  if (!AdManager::Instance()) return;
  Sound::Play(AudioConstants::NAVIGATION);
  // The callback holds a copy of the uid and not `this`, because the prompt may be closed before
  // the ad pays out.
  AdManager::Instance()->GetRewardedAd().ShowRewardedAd([uid = data.uid] { SkipWaitOf(uid); });
}

void BagPopUp::HideSkipOfTheFirstBag() const {
  // The account's first bag unlocks in seconds: an ad that takes minutes off its wait is no offer.
  if (data.second5Bag) view->skipButton.SetActive(false);
}

// The close button stays live, so the player can still leave the prompt while the request is under
// way.
void BagPopUp::Freeze() const {
  view->skipButton.SetInteractable(false);
  view->featureButton.SetInteractable(false);
}

// ---- A locked bag

void LockedBagPopUp::SetData(BagSlotData record) {
  data = std::move(record);
  skipButton = view->skipButton;
  startUnlockingButton = view->featureButton;
  BagPopUp::SetData();
  skip = SkipButton(skipButton, view->skipText, view->skipIcon);
  skip.SetSkip(UIData::bagSkipTimeInMinutes);
  // Comes after SetSkip, so that hiding the button is the last word on it.
  HideSkipOfTheFirstBag();
  OnFeatureButtonClicked();
}

void LockedBagPopUp::OnFeatureButtonClicked() {
  startUnlockingButton.OnClick().Add(this, &LockedBagPopUp::StartUnlocking);
  skipButton.OnClick().Add(this, &LockedBagPopUp::WatchAdToSkip);
}

void LockedBagPopUp::StartUnlocking() {
  // Frozen before the request goes out, so that a second tap cannot send another.
  Freeze();
  BagsManager::SendBagUnlockRequest(data.uid);
  Sound::Play(AudioConstants::BACK);
  FirebaseUtilsUI::BagEvents::BagUnlockStartedEvent(data.type, data.tier, data.uid);
}

// ---- An unlocking bag, or a locked one behind another

void UnlockedBagpopUp::SetData(BagSlotData record) {
  data = std::move(record);
  _adButton = view->skipButton;
  _openNowButton = view->featureButton;
  BagPopUp::SetData();
  _skip = SkipButton(_adButton, view->skipText, view->skipIcon);
  SetSkipButton(data);
  HideSkipOfTheFirstBag();
  OnFeatureButtonClicked();
  _openNowButton.Set("tone", std::string("orange"));
  SetButtonText(data.isLocked);
  // The price falls as the bag unlocks, and what the prompt shows is what the server will charge.
  if (!data.isLocked) Every(1, 1, [this] { Tick(); });
}

void UnlockedBagpopUp::SetSkipButton(const BagSlotData& record) const {
  if (record.canSkip) {
    _skip.SetSkip(UIData::bagSkipTimeInMinutes);
  } else {
    // The button stays visible but explains that another bag is unlocking; OnFeatureButtonClicked
    // then gives it no handler.
    _skip.SetAnotherBagUnlocking();
  }
}

void UnlockedBagpopUp::OnFeatureButtonClicked() {
  _openNowButton.OnClick().Add(this, &UnlockedBagpopUp::OpenNow);
  if (data.canSkip) _adButton.OnClick().Add(this, &UnlockedBagpopUp::WatchAdToSkip);
}

int UnlockedBagpopUp::GetGemsToOpen() const {
  // Worked out afresh at each call, so OpenNow compares the player's gems with the price at the
  // moment of the tap.
  return data.isLocked ? LockedPrice(data.type) : UnlockingPrice(GetTimeDiff(data.timeLeft));
}

void UnlockedBagpopUp::Tick() {
  // Passes false outright, since SetData starts the ticking only for a bag that is not locked.
  SetButtonText(false);
  view->unlockTimeText.SetText(
      LanguageUtils::GetSmartString("Bag_Time_Left", {{"time", GetRemainingTime(data.timeLeft)}}));
}

void UnlockedBagpopUp::OpenNow() {
  const int price = GetGemsToOpen();
  // Having exactly the price is enough: 50 gems pay for a price of 50. With fewer, the prompt is
  // not frozen and offers gem deals, so the player can tap again after buying.
  if (UIData::playerDetails.cash >= price) {
    Freeze();
    Sound::Play(AudioConstants::BACK);
    BagsManager::SendReadyBagRequest(data.uid, data.cost, false);
    return;
  }
  ShopTransactionHandler::OfferDeals(ShopItem::kGems, "Bag unlock pop up");
}

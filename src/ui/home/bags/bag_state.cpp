/*
 * Shows a bag slot in each of its states and turns taps on it into prompts or server requests.
 * Bags::SetBag creates the state behaviour and calls SetSlot, SetState and SetData in that order,
 * so SetState may use the slot but not yet the record. Static helpers turn a record into texts,
 * pictures and gem prices. An unlocking bag counts down and then asks the server to make it ready;
 * the reply rebuilds the row, which replaces these behaviours.
 */
#include "ui/home/bags/bag_state.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/bag_events.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "engine/time.h"
#include "ui/home/bags/bag_prompt.h"
#include "ui/home/bags/bags_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(FreeSlotBag);
REGISTER_BEHAVIOUR(LockedBag);
REGISTER_BEHAVIOUR(UnlockedBag);
REGISTER_BEHAVIOUR(ReadyBag);

namespace UIData = DataManager::UIData;
using HomeScreen::BagSlotData;
using HomeScreen::BagsManager;
using LanguageUtils::GetSmartString;

namespace {

// Types other than 0 and 1, negative ones included, count as 2, so the index stays within 0 to 2.
int Clamped(int type) { return type == 0 || type == 1 ? type : 2; }

// Opens the bag prompt over the home screen with the prompt behaviour T, and tells the row of it.
template <class T>
void OpenPrompt(BagSlotData record) {
  auto& popups = UI::DependencyManager::instance;
  if (!popups) return;
  const engine::Object prompt = popups->OpenPopup(Prefabs::bagPromptPrefab, true);
  Sound::Play(AudioConstants::NAVIGATION);
  // The row keeps the prompt so that Clean can close it when a reply rebuilds the slots under it.
  if (const auto& row = BagsManager::Instance()) row->SetOpenPrompt(prompt);
  const engine::Object root = prompt.GetInChildren<BagPromptView>()->GetObject();
  root.Add<T>()->SetData(std::move(record));
}

}  // namespace

// ---- What every state shows

void BagState::RemoveState() { GetObject().Destroy(); }

std::string BagState::GetTierNum(int tier) {
  return GetSmartString("TIER", {{"tier", std::to_string(tier)}});
}

std::string_view BagState::GetBagType(int type) { return UIConstants::bagTypes[Clamped(type)]; }

std::string BagState::GetBagTypeName(int type) {
  static constexpr std::string_view kKeys[] = {"BASIC_BAG", "ADVANCE_BAG", "PRO_BAG"};
  return LanguageUtils::GetLocaleString(kKeys[Clamped(type)]);
}

std::string_view BagState::GetBagSprite(int type) { return UIConstants::CardSprites[Clamped(type)]; }

std::string BagState::GetUnlockTime(const BagSlotData& record) {
  // Index 3 is the five-second bag, whatever its type. The entry's last character is its unit:
  // "12h" splits into "12" and h, and without an h the number counts as seconds.
  const std::string_view fixed =
      UIConstants::LockedCardUnlockTime[record.second5Bag ? 3
                                                          : static_cast<std::size_t>(Clamped(record.type))];
  // The table's "12h" and "5s", as the language writes hours and seconds.
  const std::string number(fixed.substr(0, fixed.size() - 1));
  return fixed.ends_with('h') ? engine::Localise("Hours_Short", {{"hours", number}})
                              : engine::Localise("Seconds_Left", {{"seconds", number}});
}

std::int64_t BagState::GetTimeDiff(std::int64_t timeLeft) {
  // `timeLeft` is an end time in Unix seconds, not a duration: with 1000 stored and the clock at
  // 940, 60 seconds are left.
  return timeLeft - base::ToUnixSeconds(engine::Now());
}

std::string BagState::RemainingTimeText(std::int64_t secondsLeft) {
  if (secondsLeft < 0) secondsLeft = 0;
  if (secondsLeft < 60) return GetSmartString("Time_Seconds", {{"seconds", std::to_string(secondsLeft)}});
  // 7530 seconds give 2 hours and 5 minutes. The hours do not wrap at a day here, unlike in
  // UnlockingPrice.
  return GetSmartString("Time_Hours_Minutes", {{"hours", std::to_string(secondsLeft / 3600)},
                                               {"minutes", std::to_string(secondsLeft / 60 % 60)}});
}

int BagState::LockedPrice(int type) {
  // One gem for each ten minutes of the full wait: 3 hours are 180 minutes, so 18 gems; 8 and 12
  // hours give 48 and 72.
  static constexpr int kPrices[] = {18, 48, 72};
  return kPrices[Clamped(type)];
}

int BagState::UnlockingPrice(std::int64_t secondsLeft) {
  // The server opens a bag this close to its unlock's end for nothing (`clockGraceSeconds`), so that the
  // countdown of a phone whose clock runs fast is not charged: nor is a tap on open-now then.
  constexpr std::int64_t kFreeLastSeconds = 120;
  if (secondsLeft <= kFreeLastSeconds) return 0;
  // Hours past whole days, and minutes past whole hours; the seconds are free.
  const std::int64_t minutes = secondsLeft / 3600 % 24 * 60 + secondsLeft / 60 % 60;
  // Adding 9 rounds up: 2 h 5 min 30 s counts as 125 minutes, and 134 / 10 gives 13 gems.
  return static_cast<int>((minutes + 9) / 10);
}

int BagState::GetGemsToOpen(std::int64_t timeLeft, bool isLocked) {
  return isLocked ? LockedPrice(static_cast<int>(timeLeft)) : UnlockingPrice(GetTimeDiff(timeLeft));
}

void BagState::SetBg(std::string_view name) const { slot->GetObject().Set("look", std::string(name)); }

// ---- A locked bag

void LockedBag::SetState() {
  SetBg("empty");
  slot->Button().OnClick().Add(this, &LockedBag::OnLockedBagClick);
}

void LockedBag::SetData(BagSlotData record) {
  data = std::move(record);
  tierText.SetText(GetTierNum(data.tier));
  bagSprite.SetPicture(GetBagSprite(data.type));
  timeToUnlock.SetText(GetUnlockTime(data));
}

void LockedBag::OnLockedBagClick() {
  const auto& row = BagsManager::Instance();
  // While a bag of the row unlocks, a locked one opens the unlocking prompt instead. canSkip is
  // cleared on a copy, so the slot's own record stays as it was.
  if (row && row->anyBagUnlocked()) {
    BagSlotData record = data;
    record.canSkip = false;
    OpenPrompt<UnlockedBagpopUp>(std::move(record));
  } else {
    OpenPrompt<LockedBagPopUp>(data);
  }
}

// ---- An unlocking bag

void UnlockedBag::SetState() {
  SetBg("opening");
  slot->Button().OnClick().Add(this, &UnlockedBag::OnUnlockedBagClick);
  // Both tasks are set up before SetData has stored a record, so their callbacks check for an
  // empty one first.
  remainingTimer = Every(0, 1, [this] { SetRemainingTime(); });
  runTimer = Every(0, 1, [this] { RunTimer(); });
}

void UnlockedBag::SetData(BagSlotData record) {
  data = std::move(record);
  bagSprite.SetPicture(GetBagSprite(data.type));
  SetRemainingTime();
}

void UnlockedBag::SetRemainingTime() {
  if (data.IsEmpty()) return;
  remaingTimeText.SetText(GetRemainingTime(data.timeLeft));
  gemOpenText.SetText(fmt::format("{} {} <sprite=1>", LanguageUtils::GetLocaleString("Open"),
                                  engine::LocaliseNumber(GetGemsToOpen(data.timeLeft, false))));
}

void UnlockedBag::RunTimer() {
  if (data.IsEmpty() || GetTimeDiff(data.timeLeft) >= 0) return;
  if (!BagsManager::MayAskForReady(data.uid)) return;
  // Noted before sending, so that the behaviour which replaces this one after the reply finds the
  // wait already set. Both timers then stop: this behaviour asks once, and a further try is up to
  // its successor.
  BagsManager::AskedForReady(data.uid);
  BagsManager::SendReadyBagRequest(data.uid, data.cost, false);
  remainingTimer.Stop();
  runTimer.Stop();
  SetRemainingTime();
}

void UnlockedBag::OnUnlockedBagClick() { OpenPrompt<UnlockedBagpopUp>(data); }

// ---- A ready bag

void ReadyBag::SetState() {
  SetBg("ready");
  slot->Button().OnClick().Add(this, &ReadyBag::OnReadyBagClicked);
  slot->Button().SetInteractable(true);
}

void ReadyBag::SetData(BagSlotData record) {
  data = std::move(record);
  bagSprite.SetPicture(GetBagSprite(data.type));
  tierText.SetText(GetTierNum(data.tier));
}

void ReadyBag::OnReadyBagClicked() {
  Sound::Play(AudioConstants::NAVIGATION);
  // Off from the first tap, so that a second one sends no second request; ReceiveBagOpenResponse
  // rebuilds the row on a refusal.
  slot->Button().SetInteractable(false);
  UIData::CurrentOpenBagContent = data;
  FirebaseUtilsUI::BagEvents::SetOpenBagID(data.uid);
  UIData::openBagData.SetBagSource(OpenBagData::BagSource::DEFAULT);
  UIData::openBagData.SetBagType(data.type);
  BagsManager::SendBagOpenRequest(data.tier, data.uid);
  FirebaseUtilsUI::BagEvents::BagUnlockedEvent(data.type, data.tier, data.uid);
}

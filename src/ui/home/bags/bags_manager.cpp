/*
 * Builds the home screen's row of bag slots from the player's profile and sends the requests that
 * unlock, ready and open a bag. CreateBags does each rebuild: it cleans away the old slots, reads
 * GetData, gives each new slot its record and sums up what the notifications need. Replies arrive
 * through the handlers added in OnCreate, which call CreateBags again, except that a successful
 * open goes on to the opening scene. The waits between ready requests live outside the row, so
 * they outlast a rebuild.
 */
#include "ui/home/bags/bags_manager.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/ui_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/time.h"
#include "net/requests/bag_lobby_request_handler.h"
#include "net/requests/request_handler_manager.h"
#include "ui/animations/screen_animations.h"
#include "ui/home/bags/bag_state.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"

REGISTER_BEHAVIOUR(HomeScreen::Bags);
REGISTER_BEHAVIOUR(HomeScreen::BagsManager);
REGISTER_BEHAVIOUR(HomeScreen::BagPromptRewardSetter);

namespace HomeScreen {

namespace UIData = DataManager::UIData;

namespace {

// How a refused end-of-countdown request backs off: twice as long each time, up to a minute.
constexpr auto kFirstRetry = std::chrono::seconds(2);
constexpr auto kLongestRetry = std::chrono::seconds(60);
// The delay for reminders about something that already holds: a ready bag, or one still locked.
constexpr auto kSoon = std::chrono::seconds(10);

struct ReadyAttempts {
  base::TimePoint nextTry{};
  std::chrono::seconds wait = kFirstRetry;
};

std::map<std::string, ReadyAttempts>& Attempts() {
  static std::map<std::string, ReadyAttempts> attempts;
  return attempts;
}

}  // namespace

// ---- One slot

void Bags::SetData(BagSlotData record) {
  uid = record.uid;
  // The order decides: emptiness comes first, locked beats ready, and a bag that is neither counts
  // as unlocking.
  if (record.IsEmpty()) {
    status = Status::EMPTY;
  } else if (record.isLocked) {
    status = Status::LOCKED;
  } else if (record.isReady) {
    status = Status::READY;
  } else {
    status = Status::UNLOCKED;
  }
  data = std::move(record);
  SetBag();
}

void Bags::SetBag() {
  const engine::Template* state = &emptyState;
  std::string_view name = "emptySlot";
  switch (status) {
    case Status::EMPTY: break;
    case Status::LOCKED: state = &lockedState, name = "lockedSlot"; break;
    case Status::UNLOCKED: state = &unlockingState, name = "unlockingSlot"; break;
    case Status::READY: state = &readyState, name = "readySlot"; break;
  }
  // What the player taps, by the state of its bag.
  GetObject().SetName(name);
  // The old state goes before the new one is made, so content holds one at a time. SetSlot has to
  // come before SetState, which already uses the slot's button and look.
  content.DestroyChildren();
  bagStateBehaviour = engine::Instantiate<BagState>(*state, content);
  bagStateBehaviour->SetSlot(engine::Ref<Bags>(this));
  bagStateBehaviour->SetState();
  bagStateBehaviour->SetData(data);
}

// ---- The row

void BagsManager::OnCreate() {
  instance = engine::Ref<BagsManager>(this);
  BagLobbyRequestHandler::bagUnlockResponse.Add(this, &BagsManager::ReceiveBagUnlockResponse);
  BagLobbyRequestHandler::bagReadyResponse.Add(this, &BagsManager::ReceiveBagReadyResponse);
  BagLobbyRequestHandler::bagOpenResponse.Add(this, &BagsManager::ReceiveBagOpenResponse);
}

void BagsManager::OnStart() { CreateBags(); }

void BagsManager::OnDestroy() {
  // A newer row may have registered itself already; only the row that is still registered clears
  // the reference.
  if (instance.Get() == this) instance = {};
}

std::vector<BagSlotData> BagsManager::GetData() {
  std::vector<BagSlotData> records;
  for (const BagDetailsContent& bag : UIData::playerDetails.bagDetails.bags) {
    if (records.size() == UIConstants::TOTAL_BAG_SLOT) break;
    // A bag without an id still takes its place, so later bags keep their positions: the ids a,
    // none, b fill slots one and three, and the resize below adds the fourth.
    records.push_back(bag.bagId.empty() ? BagSlotData("") : BagSlotData(bag));
  }
  if (records.empty()) return NoDataReceivedFromBE();
  records.resize(UIConstants::TOTAL_BAG_SLOT, BagSlotData(""));
  return records;
}

std::vector<BagSlotData> BagsManager::NoDataReceivedFromBE() {
  return std::vector<BagSlotData>(UIConstants::TOTAL_BAG_SLOT, BagSlotData(""));
}

void BagsManager::Clean() {
  // Only the bag prompt goes: a purchase or any other popup that is open stays as it is.
  if (openPrompt && UI::DependencyManager::instance) UI::DependencyManager::instance->ClosePopup(openPrompt);
  openPrompt = {};
  for (const auto& slot : slotCards) {
    if (slot) slot->GetObject().Destroy();
  }
  slotCards.clear();
  // Without a summary UpdateNotificationForBags returns nothing, until CreateBags fills it again.
  bagsDataForNotif.reset();
}

void BagsManager::CreateBags() {
  if (built) Clean();
  built = true;
  const std::vector<BagSlotData> records = GetData();

  // Starts from false on each build, so that locked bags open their own prompt again once no bag
  // is unlocking.
  anyUnlocking = false;
  for (std::size_t i = 0; i < records.size(); ++i) {
    slotCards.push_back(engine::Instantiate<Bags>(bagCardPrefab, GetObject()));
  }
  if (const auto entrance = GetObject().Get<ScreenAnimations>()) entrance->PlayAnim();

  bagsDataForNotif = BagsDataForNotif{false, false, base::TimePoint()};
  std::map<std::string, ReadyAttempts> stillUnlocking;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const BagSlotData& record = records[i];
    slotCards[i]->SetData(record);
    if (record.IsUnlocking()) {
      anyUnlocking = true;
      bagsDataForNotif->isBagUnlocking = true;
      // `timeLeft` is in Unix seconds, hence the factor 1000.
      bagsDataForNotif->bagReadyTime = base::FromUnixMilliseconds(record.timeLeft * 1000);
      // Carries over the wait of a bag that still unlocks; without it a refused request would
      // rebuild the row and start again at two seconds.
      if (const auto found = Attempts().find(record.uid); found != Attempts().end()) {
        stillUnlocking.insert(*found);
      }
    }
    if (record.isReady) bagsDataForNotif->isBagReady = true;
  }
  // A bag that is no longer unlocking has had its say.
  Attempts() = std::move(stillUnlocking);
}

std::optional<BagsManager::BagNotification> BagsManager::UpdateNotificationForBags() const {
  if (!bagsDataForNotif) return std::nullopt;
  const base::TimePoint now = engine::Now();
  // The first match wins: a ready bag, then an unlocking one, then a locked one. With both a ready
  // and an unlocking bag, the notification is due ten seconds from now, not at the end of the
  // countdown.
  if (bagsDataForNotif->isBagReady) return BagNotification{NotificationType::Bag_available, now + kSoon};
  // A moment in time, not a reading of a clock: it needs no conversion to the device's time zone.
  if (bagsDataForNotif->isBagUnlocking) {
    return BagNotification{NotificationType::Bag_available, bagsDataForNotif->bagReadyTime};
  }
  const bool anyLocked = std::ranges::any_of(
      slotCards, [](const engine::Ref<Bags>& slot) { return slot && slot->GetStatus() == Status::LOCKED; });
  if (anyLocked) return BagNotification{NotificationType::Bag_forgot_to_unlock, now + kSoon};
  return std::nullopt;
}

void BagsManager::ShowBags(bool show) const {
  for (const auto& slot : slotCards) {
    if (slot) slot->GetObject().SetActive(show);
  }
}

// ---- Requests

void BagsManager::SendBagUnlockRequest(const std::string& uid) {
  base::log::Debug("Send bag unlock request");
  // SendRequest gets only the request's name; the details are left in the shared bagOperationData,
  // which has to be filled first.
  UIData::bagOperationData.bagId = uid;
  RequestHandlerManager::SendRequest(NetworkConstants::UNLOCK_BAG);
}

void BagsManager::SendReadyBagRequest(const std::string& uid, int cost, bool rewardedBag) {
  base::log::Debug("Send bag ready request");
  CurrentBagOperation& operation = UIData::bagOperationData;
  operation.bagId = uid;
  operation.cost = cost;
  operation.rewardedBad = rewardedBag;
  // Making a bag ready goes out as OPEN_BAG; opening one is READ_CARDS_DETAILS, in
  // SendBagOpenRequest.
  RequestHandlerManager::SendRequest(NetworkConstants::OPEN_BAG);
}

void BagsManager::SendBagOpenRequest(int tier, const std::string& uid) {
  base::log::Debug("Send bag open request");
  CurrentBagOperation& operation = UIData::bagOperationData;
  operation.tier = tier;
  operation.bagId = uid;
  RequestHandlerManager::SendRequest(NetworkConstants::READ_CARDS_DETAILS);
}

void BagsManager::ReceiveBagUnlockResponse(bool canOpen) {
  base::log::Debug("Bag unlock request received: {}", canOpen);
  // A refusal rebuilds too, which closes the prompt and shows what the profile holds.
  CreateBags();
}

void BagsManager::ReceiveBagReadyResponse(bool result) {
  base::log::Debug("Bag ready reply received: {}", result);
  // A refusal needs this rebuild as well: the countdown that asked has stopped its timers, and the
  // new one tries again once MayAskForReady lets it.
  CreateBags();
}

void BagsManager::ReceiveBagOpenResponse(bool result) {
  base::log::Debug("Bag open reply received: {}", result);
  if (result) {
    // The reply has replaced the profile, whose last opened bag is this one.
    UIData::openBagData.SetBagCards(UIData::playerDetails.bagDetails.cards);
    if (const auto& scenes = GameSceneManager::Instance()) scenes->LoadBagOpenScene();
    return;
  }
  // The slot that was tapped turned itself off; a fresh row lets the player try again.
  CreateBags();
}

bool BagsManager::MayAskForReady(const std::string& uid) {
  const auto found = Attempts().find(uid);
  // A bag that has not asked yet may ask at once.
  return found == Attempts().end() || engine::Now() >= found->second.nextTry;
}

void BagsManager::AskedForReady(const std::string& uid) {
  const auto [found, isNew] = Attempts().try_emplace(uid);
  ReadyAttempts& attempts = found->second;
  // The first ask keeps the two seconds; later ones wait 4, 8, 16, 32 and then 60, since 64 is cut
  // to the longest wait.
  if (!isNew) attempts.wait = std::min(attempts.wait * 2, std::chrono::seconds(kLongestRetry));
  attempts.nextTry = engine::Now() + attempts.wait;
}

void BagsManager::ForgetReadyAttempts() { Attempts().clear(); }

// ---- The prompt's promise

void BagPromptRewardSetter::SetRewards(int /*tier*/, int type, int coins) {
  // Type 0 promises three cards and any other type four; the tier plays no part.
  cardCount = type != 0 ? 4 : 3;
  rewardText1.SetText(
      LanguageUtils::GetSmartString("Up_To_Coins", {{"coins", engine::LocaliseNumber(coins)}}));
  rewardText2.SetText(std::to_string(cardCount));
}

}  // namespace HomeScreen

/*
 * Runs the login calendar from queue to payout. Schedule puts a popup on the queue, whose action
 * opens it and calls DailyRewardLogic to fill the cards and wire the button. A tap sends the claim
 * through ProcessClaim, ClaimResponse sorts what came back into a priority queue, and ShowReward
 * works through that queue until it closes the popup. The isQueued flag spans the whole stretch,
 * from scheduling to the popup's destruction.
 */
#include "progression/daily_login/daily_reward_manager.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "ads_analytics/promotion/date_time_logic.h"
#include "base/text.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/player_prefs_constant.h"
#include "core/records/protocol/network_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "net/requests/request_handler_manager.h"
#include "progression/daily_login/daily_reward_cards.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(DailyRewardManager);

namespace {

namespace UIData = DataManager::UIData;
using ZureVodor::DailyLogin::GetCardStatus;

constexpr int kSingleCards = 6;
constexpr char kSpecialCards[] = "Sprites/NonRetina/ZureVodor/Challenges/Seasons/Icons/sp_cards_icon";

// One calendar waits in the queue or is on screen at a time.
bool isQueued = false;

}  // namespace

void DailyRewardManager::Schedule(DailyRewardListAndIndex details) {
  // The exchange tests and raises the flag in one step: a second call while a calendar waits or is
  // open finds it true and drops its details.
  if (std::exchange(isQueued, true)) return;
  NotificationManager::SchedulePopup({.action = [details = std::move(details)]() -> engine::Object {
                                        const auto& popups = UI::DependencyManager::instance;
                                        if (!popups) {
                                          // With no popup made, no OnDestroy will follow to lower
                                          // the flag, and later calendars would be turned away.
                                          isQueued = false;
                                          return {};
                                        }
                                        // Only a tap on the calendar closes it: that is the claim.
                                        const engine::Object popup = popups->OpenPopup(
                                            engine::Template(Prefabs::DAILY_REWARD_POPUP), false);
                                        popup.GetInChildren<DailyRewardManager>()->DailyRewardLogic(details);
                                        return popup;
                                      },
                                      .priority = NotificationPriority::P1});
}

// A higher number is handed out earlier: a claim of bag, gems and coins is paid as coins, gems,
// bag. The bag has to stay last, because ShowReward closes the calendar and changes scene on it,
// and rewards still queued behind it would not be reached.
int DailyRewardManager::GetPriority(DailyRewardType type) {
  switch (type) {
    case DailyRewardType::COINS: return 3;
    case DailyRewardType::GEMS: return 2;
    case DailyRewardType::CONSUMABLES: return 1;
    case DailyRewardType::BAG: return 0;
    case DailyRewardType::ALL_COMBINED: break;
  }
  throw std::out_of_range(fmt::format("no daily reward of type {}", static_cast<int>(type)));
}

void DailyRewardManager::OnCreate() {
  if (Instance) return Remove();
  Instance = this;
}

// The popup is gone, so the next calendar may be queued.
void DailyRewardManager::OnDestroy() { isQueued = false; }

void DailyRewardManager::DailyRewardLogic(DailyRewardListAndIndex details) {
  data = std::move(details);
  const auto& days = data.dailyRewardObjectList;
  const std::vector<engine::Object> cards = cardParent.Children();
  // A shorter calendar shows the days it has; the cards past its end stay hidden.
  for (int i = 0; i < kSingleCards && i < std::ssize(cards); ++i) {
    const bool present = i < std::ssize(days);
    cards[static_cast<std::size_t>(i)].SetActive(present);
    if (!present) continue;
    const DailyRewardObject& day = days[static_cast<std::size_t>(i)];
    cards[static_cast<std::size_t>(i)].Get<DailyRewardSingleCard>()->GetCardDetails(
        day, GetCardStatus(day.isRewardClaimed, data.index, i), i);
  }
  // The seventh day has index 6, so the list needs at least 7 entries for the multi card to show.
  const bool hasSeventh = std::ssize(days) > kSingleCards;
  multiCard.SetActive(hasSeventh);
  if (hasSeventh) {
    const DailyRewardObject& day = days[kSingleCards];
    multiCard.Get<DailyRewardMultiCard>()->GetCardDetails(
        day, GetCardStatus(day.isRewardClaimed, data.index, kSingleCards), kSingleCards);
  }
  // Drops the handler of an earlier fill, so that a tap runs ProcessClaim once even if the
  // calendar is filled again.
  button.OnClick().RemoveAll(this);
  button.OnClick().Add(this, &DailyRewardManager::ProcessClaim);
  std::vector<FirebaseUtilsUI::HomeScreenEvents::LoginRewardDay> logged;
  for (const DailyRewardObject& day : days)
    logged.push_back({static_cast<int>(day.rewardType), day.isRewardClaimed});
  FirebaseUtilsUI::HomeScreenEvents::DailyLoginRewardEvent(logged, data.index);
}

void DailyRewardManager::ProcessClaim() {
  // The button stays off after the first tap, so a second tap while the answer is on its way sends
  // no second claim.
  if (!button.IsInteractable()) return;
  button.SetInteractable(false);
  Sound::Play(AudioConstants::NAVIGATION);
  RequestHandlerManager::SendRequest(NetworkConstants::CLAIM_DAILY_REWARD);
}

void DailyRewardManager::ClaimResponse(std::vector<ClaimDailyRewardObject> claimed) {
  // A claim that brings nothing closes the calendar, rather than leave it on screen with its button dead;
  // the day is not marked, so the next visit home asks again.
  if (claimed.empty()) {
    base::log::Warning("The daily reward claim brought nothing");
    return Close();
  }
  // Marked as soon as the claim is known to hold something, before the first reward is handed out.
  engine::prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_DAY, DateTimeLogic::GetDaysFirstOpened());
  rewards = PriorityQueue<ClaimDailyRewardObject, int>();
  for (ClaimDailyRewardObject& reward : claimed) {
    // Read on its own line because the next one moves the reward away, and the order in which
    // arguments are evaluated is not fixed.
    const int priority = GetPriority(reward.rewardType);
    rewards.Enqueue(std::move(reward), priority);
  }
  ShowReward();
}

// Pays one reward per call and goes on to the next. Coins and gems are added silently and call
// straight back in, special cards wait for their notification to finish, and a bag ends the run.
// An empty queue closes the calendar.
void DailyRewardManager::ShowReward() {
  if (rewards.IsEmpty()) return Close();
  const ClaimDailyRewardObject reward = rewards.Dequeue();
  switch (reward.rewardType) {
    case DailyRewardType::COINS: {
      // Amounts arrive as text; one that doesn't parse throws before the balance is touched.
      const auto amount = base::ParseNumber<std::int64_t>(reward.claimedReward);
      if (!amount) throw std::out_of_range("the claimed coins are no number");
      UIData::AddCoins(*amount);
      return ShowReward();
    }
    case DailyRewardType::GEMS: {
      const auto amount = base::ParseNumber<int>(reward.claimedReward);
      if (!amount) throw std::out_of_range("the claimed gems are no number");
      UIData::AddGems(*amount);
      return ShowReward();
    }
    case DailyRewardType::CONSUMABLES: {
      const auto cards = base::FromJson<std::vector<ConsumableObject>>(base::ParseJson(reward.claimedReward));
      int count = 0;
      // The notification shows one total: 2 of one card and 3 of another read as 5.
      for (const ConsumableObject& card : cards) count += card.consumableCount;
      // Without a notification manager nobody would call back, so the queue moves on by itself.
      if (!NotificationManager::Instance) return ShowReward();
      return NotificationManager::Instance->ShowItemNotification(
          {.ItemName = LanguageUtils::GetLocaleString("Special_Cards"),
           .ItemSprite = engine::Picture::Load(kSpecialCards),
           .ItemCount = count},
          base::WhileAlive(this, [this] { ShowReward(); }));
    }
    case DailyRewardType::BAG: {
      auto cards = base::FromJson<std::vector<CardDetailsContent>>(base::ParseJson(reward.claimedReward));
      auto profile = base::FromJson<UserDetails>(base::ParseJson(reward.userObject));
      const int bagType = UIData::GetBagType(reward.bagType);
      // The cards, the profile and the bag type are all checked before anything is stored, so a
      // malformed reward throws with the player's record unchanged.
      if (bagType < 0) throw std::out_of_range("the claimed bag is of no known type");
      // Replaces the whole record, including what earlier rewards of this claim added to it.
      UIData::playerDetails = std::move(profile);
      UserLocalDataUtil::UpdateUserDetails();
      UIData::openBagData.SetOpenBagData(std::move(cards), OpenBagData::BagSource::DEFAULT, bagType);
      Close();
      if (const auto scenes = GameSceneManager::Instance()) scenes->LoadBagOpenScene();
      return;
    }
    case DailyRewardType::ALL_COMBINED: break;
  }
  throw std::out_of_range(fmt::format("no daily reward of type {}", static_cast<int>(reward.rewardType)));
}

void DailyRewardManager::Close() {
  // Later calls do nothing, so the popup is asked to close once.
  if (std::exchange(closing, true)) return;
  if (const auto& popups = UI::DependencyManager::instance) popups->ClosePopup(GetObject());
}

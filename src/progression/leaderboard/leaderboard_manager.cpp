/*
 * Runs the leaderboard screen as a small state machine: it loads a board, then shows it. ShowBoard
 * sets the target and goes back to loading, where SetStateData either puts up the name prompt or
 * sends the requests. The reply enters through ReceiveData, which makes the target the current
 * state and runs SetStateData again to fill the list and start the countdown. Pending friend
 * requests arrive separately and decide, with the friends list, what FriendRequestType answers.
 */
#include "progression/leaderboard/leaderboard_manager.h"

#include <algorithm>

#include "ads_analytics/analytics/leaderboard_events.h"
#include "base/clock.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/player_prefs_constant.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "net/requests/request_handler_manager.h"
#include "progression/leaderboard/leaderboard_scroll_manager.h"
#include "social/friends/friend_profile_manager.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(Leaderboard::RefreshTimer);
REGISTER_BEHAVIOUR(Leaderboard::LeaderboardManager);

namespace Leaderboard {

namespace {

namespace UIData = DataManager::UIData;
using FirebaseUtilsUI::LeaderboardEvents::Board;

std::int64_t NowInSeconds() { return base::ToUnixSeconds(engine::Now()); }

Board BoardOf(LeaderBoardState state) {
  return state == LeaderBoardState::SHOWING_WEEKLY ? Board::WEEKLY : Board::DAILY;
}

}  // namespace

// ---- The reset countdown

void RefreshTimer::SetTimer(std::int64_t timeDifference) {
  // A new time replaces the old countdown, so two never tick at once. The end is stored as a
  // moment, not as seconds left, and a negative difference counts as 0.
  repeating.Stop();
  timeOfRefresh = NowInSeconds() + std::max<std::int64_t>(timeDifference, 0);
  SetTimerText();
  // Read from the stored time at every tick, so a pause costs the countdown nothing.
  repeating = Every(1, 1, [this] { SetTimerText(); });
}

void RefreshTimer::RefreshDaily() {
  // The daily board resets at midnight UTC.
  constexpr std::int64_t kDay = 24 * 60 * 60;
  const std::int64_t now = NowInSeconds();
  // Whole days since the epoch, plus one, give the next midnight: at 200000 that is 3 * 86400 =
  // 259200, so 59200 seconds are left. Exactly at midnight a full day is left.
  SetTimer((now / kDay + 1) * kDay - now);
}

void RefreshTimer::SetTimerText() {
  const std::int64_t left = timeOfRefresh - NowInSeconds();
  timerText.SetText(TimeLeftText(left));
  // The clock's hand turns faster in the last hour.
  clock.Set("speed", left >= 3600 ? 0.5f : 1.f);
  if (left <= 0) repeating.Stop();
}

void RefreshTimer::CleanUp() {
  timerText.SetText("");
  repeating.Stop();
}

// ---- The screen

void LeaderboardManager::OnCreate() {
  // A second screen removes itself before it subscribes, and the first stays the instance.
  if (Instance) return GetObject().Destroy();
  Instance = this;
  targetState = LeaderBoardState::SHOWING_DAILY;
  UIData::PendingSentRequest.Add(this, &LeaderboardManager::ReceivePendingRequestData);
}

void LeaderboardManager::OnStart() {
  dailyToggle.OnChange().Add(this, [this] {
    // A toggle that goes off is ignored, and so is one whose board is already the target.
    if (dailyToggle.IsOn() && targetState != LeaderBoardState::SHOWING_DAILY)
      ShowBoard(LeaderBoardState::SHOWING_DAILY);
  });
  weeklyToggle.OnChange().Add(this, [this] {
    if (weeklyToggle.IsOn() && targetState != LeaderBoardState::SHOWING_WEEKLY)
      ShowBoard(LeaderBoardState::SHOWING_WEEKLY);
  });
  // The target is already the daily board from OnCreate, so the listener above does nothing here
  // and the board is asked for once, by SetStateData below.
  dailyToggle.SetOn(true);
  state = LeaderBoardState::LOADING_DATA;
  SetStateData();
}

void LeaderboardManager::OnDestroy() {
  UIData::PendingSentRequest.Remove(this, &LeaderboardManager::ReceivePendingRequestData);
  state = LeaderBoardState::LOADING_DATA;
  content = {};
}

void LeaderboardManager::ShowBoard(LeaderBoardState board) {
  state = LeaderBoardState::LOADING_DATA;
  targetState = board;
  SetStateData();
  Sound::Play(AudioConstants::NAVIGATION_1);
}

// Runs twice for each board: once in the loading state, to ask for it, and once more from
// ReceiveData, to show it.
void LeaderboardManager::SetStateData() {
  if (state == LeaderBoardState::LOADING_DATA) {
    scrollManager->GetObject().SetActive(false);
    SetHeader(false);
    loadingScreen.SetActive(true);
    // Before the day's first board a guest is asked for a name; the prompt asks for the board when it goes.
    if (HasNameNotEdited(NowInSeconds())) return ShowNamePopup();
    RequestLeaderboard();
    return;
  }
  loadingScreen.SetActive(false);
  // SetHeader clears the countdown, so it must come before SetTimer below; the other way round the
  // timer would stop at once.
  SetHeader(true);
  scrollManager->GetObject().SetActive(true);
  scrollManager->SetList(content);
  refreshTimer->SetTimer(content.TimeDifference);
  FirebaseUtilsUI::LeaderboardEvents::RankEvent(content.UserRank, content.TimeDifference,
                                                content.UserCurrentXP);
}

// The toggles are locked while a board loads, so a tap cannot change the target before the reply.
// ReceiveData counts on that, as it takes whatever board arrives for the target.
void LeaderboardManager::SetHeader(bool enabled) {
  refreshTimer->CleanUp();
  dailyToggle.SetInteractable(enabled);
  weeklyToggle.SetInteractable(enabled);
}

// Not a plain query: when the prompt is due it stores the next due time, a day ahead, even if the
// name turns out to be the player's own. A second call straight after a due one therefore returns
// false.
bool LeaderboardManager::HasNameNotEdited(std::int64_t now) {
  // Kept as a float: a first visit, with none stored, is due.
  const std::string_view key = PlayerPrefsConstant::NAMEPOPUP_DATE;
  if (engine::prefs::HasKey(key) &&
      static_cast<double>(engine::prefs::GetFloat(key)) > static_cast<double>(now))
    return false;
  engine::prefs::SetFloat(key, static_cast<float>(now + 24 * 60 * 60));
  const std::string& name = UIData::playerDetails.userName;
  return name.size() > 4 && name.starts_with("Guest");
}

void LeaderboardManager::ShowNamePopup() {
  // Prompts from an earlier showing go first, so the holder has just one.
  for (const engine::Object& child : popup.Children()) child.Destroy();
  engine::Instantiate(engine::Template(Prefabs::NAME_POPUP), popup);
  popup.SetActive(true);
}

void LeaderboardManager::RequestLeaderboard() {
  // Takes the name prompt away too, as the prompt leads back here.
  popup.SetActive(false);
  RequestHandlerManager::SendRequest(targetState == LeaderBoardState::SHOWING_DAILY
                                         ? NetworkConstants::GET_DAILY_LEADER_BOARD_LIST
                                         : NetworkConstants::GET_WEEKLY_LEADER_BOARD_LIST);
  RequestHandlerManager::SendRequest(NetworkConstants::GET_PENDING_SENT_REQUEST);
  scrollManager->CleanUp();
}

void LeaderboardManager::ReceiveData(const LeaderboardContent& received) {
  scrollManager->CleanUp();
  content = received;
  state = targetState;
  // Set before SetStateData, which reports the rank event for this board.
  FirebaseUtilsUI::LeaderboardEvents::SetLeaderboardName(BoardOf(targetState));
  SetStateData();
}

void LeaderboardManager::ReceivePendingRequestData(const std::vector<std::string>& pending) {
  // Stored before the event is raised, so a listener that calls FriendRequestType gets an answer
  // from the new list.
  pendingRequests = pending;
  RefreshPendingRequest.SafeInvoke();
}

void LeaderboardManager::RequestProfile(const std::string& userId) {
  base::log::Info("Requesting Profile for: {}", userId);
  Sound::Play(AudioConstants::NAVIGATION);
  // This local hides the member `popup`, which holds the name prompt.
  const auto popup =
      UI::DependencyManager::instance->OpenPopup<LeaderboardProfileManager>(profilePopup, true);
  if (popup) popup->SetProfile(userId);
}

// Empty until both the pending requests and the friends are known, so a caller can tell "not known
// yet" from "can send". Friendship is tested first: an id in both lists is a friend.
std::optional<FriendType> LeaderboardManager::FriendRequestType(const std::string& userId) const {
  if (!pendingRequests || !UIData::friendsData) return std::nullopt;
  if (std::ranges::count(UIData::friendsData->friends, userId, &FriendInfo::userId))
    return FriendType::FRIEND;
  if (std::ranges::count(*pendingRequests, userId)) return FriendType::REQUESTED;
  return FriendType::CAN_SEND;
}

void LeaderboardManager::FriendRequest(const std::string& userId) {
  // The request carries only its name, so the id is left in the session data before it is sent.
  UIData::friendRequestSentTo = userId;
  // Noted at once, without waiting for the reply, so FriendRequestType answers REQUESTED from now
  // on. Before the pending list has arrived there is nothing to add to.
  if (pendingRequests && !std::ranges::count(*pendingRequests, userId)) pendingRequests->push_back(userId);
  RequestHandlerManager::SendRequest(NetworkConstants::SEND_FRIEND_REQUEST);
}

bool LeaderboardManager::IsUserEligible() const { return content.UserRank <= 100; }

void LeaderboardManager::UpdateLeaderboardCard(const std::string& userId) {
  // Outside the top hundred the card is left as it is.
  if (!IsUserEligible()) return;
  if (const auto card = scrollManager->GetCard(userId)) card->SetFriendButton(FriendRequestType(userId));
}

}  // namespace Leaderboard

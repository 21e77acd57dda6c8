/*
 * Runs the rematch exchange from the button's appearance to its removal. SetRematch starts a
 * countdown, and taps or calls from outside move the state through Enter, which also sets how the
 * button looks. A tap makes an offer, or accepts the opponent's once the state is Challenged.
 * OnDestroy reads the final state to decide whether a rejection still has to be sent, so the state
 * must be right before the object goes.
 */
#include "online_match/result/rematch_logic.h"

#include <cmath>

#include "ads_analytics/analytics/game_end_events.h"
#include "core/records/colour_pallet.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "net/requests/request_handler_manager.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(RematchLogic);

using RequestHandlerManager::SendRequest;
namespace UIData = DataManager::UIData;

constexpr float kWindowSeconds = 30;

// Returns a copy, so the entry outlives a later change to the list. The result is empty both when
// no list is loaded and when the opponent is not in it.
std::optional<FriendInfo> OpponentAsFriend() {
  if (!UIData::friendsData) return std::nullopt;
  const std::vector<FriendInfo>& friends = UIData::friendsData->friends;
  const auto found = std::ranges::find(friends, UIData::OUserId, &FriendInfo::userId);
  return found == friends.end() ? std::nullopt : std::optional(*found);
}

void RematchLogic::OnCreate() {
  // A second button removes itself and leaves Instance alone. Its state is still Waiting, so its
  // OnDestroy sends nothing.
  if (Instance) return GetObject().Destroy();
  Instance = this;
}

void RematchLogic::OnDestroy() {
  // An unanswered challenge is declined here. challengeInitiatedID names whoever made the
  // challenge: the opponent in this branch, this player in the next.
  if (state == State::Challenged) {
    UIData::challengeInitiatedID = UIData::OUserId;
    SendRequest(NetworkConstants::CHALLENGE_REJECTED);
  } else if (state == State::Offered && isOfferStanding) {
    // Taken back as the button goes: the opponent could otherwise accept it from a player who has gone home,
    // and draw him from there into the match.
    UIData::challengeInitiatedID = UIData::playerDetails.userId;
    SendRequest(NetworkConstants::CHALLENGE_REJECTED);
  }
}

void RematchLogic::SetRematch() {
  GetObject().SetActive(true);
  rematchButton.OnClick().Add(this, &RematchLogic::OnClick);
  StartRoutine(CountDown());
}

engine::Routine RematchLogic::CountDown() {
  const std::string buttonText = LanguageUtils::GetLocaleString("Rematch");
  // Rounding up keeps a zero off the label: 29.2 seconds left reads as 30, and 0.4 as 1.
  for (float left = kWindowSeconds; left > 0; left -= engine::DeltaTime()) {
    // The seconds in the language's own way: "29s", "29 sn", "29秒".
    const std::string seconds = engine::LocaliseNumber(static_cast<std::int64_t>(std::ceil(left)));
    label.SetText(
        fmt::format("{0} ({1})", buttonText, engine::Localise("Seconds_Left", {{"seconds", seconds}})));
    co_await engine::NextFrame();
  }
  if (opponentFriendInfo) {
    FirebaseUtils::RematchSendRequest(opponentFriendInfo->userId, opponentFriendInfo->userName, false);
  }
  // The offers end with the window, on both screens at about the same time: a bubble that outlived them
  // would tell of a rematch that can no longer be had.
  chatSelectionManager->HidePersistantMessage(ChatSelectionManager::PLAY_AGAIN_INITIATE);
  GetObject().Destroy();
}

void RematchLogic::OnClick() { state == State::Challenged ? OnRequestAccepted() : OnRequestInitiated(); }

void RematchLogic::OnRequestInitiated() {
  const auto opponent = OpponentAsFriend();
  // Returning before Enter leaves the state at Waiting, so the button still takes taps and nothing
  // has been sent.
  if (!opponent) {
    return base::log::Warning("ERROR could find user: {} in friend list. Returning", UIData::OUserId);
  }
  opponentFriendInfo = opponent;
  Enter(State::Offered);
  chatSelectionManager->ShowPlayerPersistantMessage(ChatSelectionManager::PLAY_AGAIN_INITIATE);

  UIData::challengedPlayerID = opponent->userId;
  UIData::challengedFriendCategory = opponent->friendCategory;
  UIData::canEnterMatchmaking = true;
  SendRequest(UIData::isAsyncBotMatch ? NetworkConstants::ASYNC_BOT_REMATCH : NetworkConstants::REMATCH);
}

void RematchLogic::OnRequestReceived() {
  Enter(State::Challenged);
  chatSelectionManager->ShowOpponentPersistantMessage(ChatSelectionManager::PLAY_AGAIN_INITIATE);
}

void RematchLogic::OnRequestAccepted() {
  Enter(State::Accepted);
  chatSelectionManager->ShowOpponentPersistantMessage(ChatSelectionManager::PLAY_AGAIN_INITIATE);

  UIData::canEnterMatchmaking = true;
  UIData::challengeInitiatedID = UIData::OUserId;
  SendRequest(NetworkConstants::CHALLENGE_ACCEPTED);
}

void RematchLogic::RejectRequest() {
  // With the offer no longer standing, OnDestroy has nothing to take back and sends no rejection
  // for it.
  isOfferStanding = false;
  chatSelectionManager->ShowOpponentPersistantMessage(ChatSelectionManager::REJECT_PLAY_AGAIN);
}

// Word that the offer stands counts only in Offered. If it comes after the state has moved on, the
// flag stays false, and OnDestroy will not withdraw an offer that is over.
void RematchLogic::SetOfferStanding(bool stands) { isOfferStanding = stands && state == State::Offered; }

void RematchLogic::Enter(State next) {
  using namespace UIConstants::ColourPallet;
  state = next;
  // Only Waiting and Challenged leave something for the player to do. Offered and Accepted disable
  // the button, so a second tap cannot send the same request again.
  const bool awaitsTap = state == State::Waiting || state == State::Challenged;
  rematchButton.SetInteractable(awaitsTap);
  label.SetColor(awaitsTap ? ButtonEnabledText : ButtonDisabledText);
}

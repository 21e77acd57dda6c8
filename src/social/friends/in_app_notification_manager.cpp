/*
 * Shows friend challenges as popups with a countdown and turns the player's answer into session
 * flags and server requests. AddNotification creates a popup and GeneratePopup wires its buttons
 * and starts Expire, which rejects a challenge that was not accepted in time. The manager also
 * takes the intent of a clicked notification once at start and shows, accepts or sends a challenge
 * accordingly. SendRequest gets only the message name, so the flags and ids in UIData are set
 * before each call.
 */
#include "social/friends/in_app_notification_manager.h"

#include <cmath>

#include "ads_analytics/analytics/social_events.h"
#include "core/records/protocol/network_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/canvas/rich_text.h"
#include "net/requests/request_handler_manager.h"
#include "social/pictures/profile_image_setter.h"
#include "ui/language/language_utils.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(NotificationPopup);
REGISTER_BEHAVIOUR(InAppNotificationManager);

namespace {

namespace UIData = DataManager::UIData;
using namespace FirebaseUtilsUI::SocialScreenEvents;
using Type = NotificationPopup::NotificationType;

constexpr float kStartUpDelay = 2;
constexpr float kCleanUpDelay = 30;

constexpr char kChallengedIntent[] = "com.brellix.football.friend_challenged";
constexpr char kPlayIntent[] = "com.brellix.football.play";
constexpr char kChallengeAgainIntent[] = "com.brellix.football.challenge_again";

void Accept(const std::string& challenger) {
  // The player is the one challenged here, so isChallenger is false; OnPlay and
  // SendChallengeFromNotifcation set it to true.
  UIData::isFriendlyMatch = true;
  UIData::isChallenger = false;
  UIData::challengeInitiatedID = challenger;
  RequestHandlerManager::SendRequest(NetworkConstants::CHALLENGE_ACCEPTED);
}

}  // namespace

// ---- The popup

std::string NotificationPopup::GetName(const std::string& uid) {
  if (UIData::friendsData) {
    for (const FriendInfo& info : UIData::friendsData->friends) {
      if (info.userId == uid) return info.userName;
    }
  }
  // A challenger may be missing from the friends list, or the list may not be there yet; the popup
  // still needs a name to show.
  return "friend_game";
}

void NotificationPopup::GeneratePopup(NotificationType type, const std::string& userId) {
  picture->SetImageAndLevel(userId, false);
  // The buttons and the countdown run later without arguments, so they read the friend's id from
  // here.
  challengeId = userId;
  Sound::Play(AudioConstants::POP_UP);
  switch (type) {
    case Type::CHALLENGE_ACCEPTED:
      SetMessage(userId, false);
      confirmButtom.OnClick().Add(this, &NotificationPopup::OnPlay);
      // The challenge has been accepted already, so only the button that enters the match is left.
      cancelButton.SetActive(false);
      break;
    // A challenge that a push brought is a challenge all the same, and can be answered.
    case Type::CHALLENGED:
    case Type::CHALLENGE_REQUEST:
      SetMessage(userId, true);
      confirmButtom.OnClick().Add(this, &NotificationPopup::OnAccpet);
      cancelButton.OnClick().Add(this, &NotificationPopup::OnReject);
      break;
    default: break;
  }
  GetObject().SetActive(true);
  // The countdown starts after the object is made active, and from then on the popup ends itself.
  StartRoutine(Expire());
}

void NotificationPopup::SetMessage(const std::string& uid, bool challengeReq) {
  // The name is the friend's own, and is never read as markup.
  messageText.SetText(LanguageUtils::GetSmartString(challengeReq ? "Challenged_Message" : "Accepted_Message",
                                                    {{"name", engine::EscapeRichText(GetName(uid))}}));
}

void NotificationPopup::OnAccpet() {
  // A second press must not send the acceptance twice. The same flag keeps Expire from sending a
  // rejection when the time runs out.
  if (accepted) return;
  accepted = true;
  Sound::Play(AudioConstants::NAVIGATION_1);
  confirmButtom.SetInteractable(false);
  cancelButton.SetInteractable(false);
  Accept(challengeId);
  FriendlyMatchReceivedEvent(FriendlyChallengeType::ACCEPTED, GetName(challengeId), challengeId);
}

void NotificationPopup::OnReject() {
  Sound::Play(AudioConstants::BACK);
  UIData::isFriendlyMatch = false;
  UIData::challengeInitiatedID = challengeId;
  RequestHandlerManager::SendRequest(NetworkConstants::CHALLENGE_REJECTED);
  FriendlyMatchReceivedEvent(FriendlyChallengeType::REJECTED, GetName(challengeId), challengeId);
  // The popup goes at once after a rejection, while an accepted one stays until its countdown
  // ends.
  GetObject().Destroy();
}

void NotificationPopup::OnPlay() {
  UIData::isFriendlyMatch = true;
  UIData::isChallenger = true;
  // The scene manager may be absent; the flags above are set all the same.
  if (const auto& scenes = GameSceneManager::Instance()) scenes->LoadMatchMaking(true);
  FriendlyMatchEntered(FriendlyMatchReceiverAction::ACCEPTED);
}

void NotificationPopup::ShowTimeLeft(int seconds) {
  timerText.SetText(
      LanguageUtils::GetSmartString("Challenge_Time_Left", {{"seconds", std::to_string(seconds)}}));
}

// Counts down by frame time and not by whole seconds, so the end doesn't depend on the frame rate.
engine::Routine NotificationPopup::Expire() {
  float left = notificaionExpire;
  for (bool first = true; left > 0; first = false) {
    // The first frame leaves the label alone. After that the time is rounded up: with 29.98
    // seconds left it shows 30, and it reaches 0 only when the loop has ended.
    if (!first) ShowTimeLeft(static_cast<int>(std::ceil(left)));
    left -= engine::DeltaTime();
    co_await engine::NextFrame();
  }
  ShowTimeLeft(0);
  // An accepted challenge is the server's to end: it is not rejected behind the player's back.
  if (!accepted) {
    // Another popup may have set this id in the meantime, so it is set again just before the
    // rejection goes out.
    UIData::challengeInitiatedID = challengeId;
    RequestHandlerManager::SendRequest(NetworkConstants::CHALLENGE_REJECTED);
    FriendlyMatchEntered(FriendlyMatchReceiverAction::TIMEOUT);
  }
  GetObject().Destroy();
}

// ---- The manager

void InAppNotificationManager::OnCreate() {
  // A second manager removes itself before it starts the routine, so it can't take the pending
  // intent from the first.
  if (Instance && Instance.Get() != this) return Remove();
  Instance = this;
  StartRoutine(PendingNotification());
}

void InAppNotificationManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

engine::Routine InAppNotificationManager::PendingNotification() {
  co_await engine::Seconds(kStartUpDelay);
  // The intent is taken out of the session as it is read, so a manager created later doesn't act
  // on the same click again.
  const auto intent = std::exchange(UIData::IntentResponse, std::nullopt);
  // A challenge from nobody would be answered for an empty id.
  if (!intent || intent->sender_user_id.value_or("").empty()) co_return;
  // The test above has ruled out a missing id, so reading the value here is valid.
  const std::string sender = *intent->sender_user_id;
  using FirebaseUtilsUI::NotificationEvents::NotificationClickedEvent;
  if (intent->click_action == kChallengedIntent) {
    // This click only opens the popup and leaves the answer to the player, while the play intent
    // below accepts at once.
    AddNotification(Type::CHALLENGE_REQUEST, sender);
    NotificationClickedEvent("friend_challenge_click_intent", "home");
  } else if (intent->click_action == kPlayIntent) {
    UIData::challengeInitiatedID = sender;
    AcceptFromNotification(sender);
    NotificationClickedEvent("friend_challenge_play_intent", "home");
  } else if (intent->click_action == kChallengeAgainIntent) {
    // SendChallengeFromNotifcation takes no id, so the friend to challenge has to be in the
    // session before the call.
    UIData::challengedPlayerID = sender;
    SendChallengeFromNotifcation();
    NotificationClickedEvent("friend_challenge_again_intent", "home");
  }
}

void InAppNotificationManager::AcceptFromNotification(const std::string& challengeId) {
  Sound::Play(AudioConstants::NAVIGATION_1);
  Accept(challengeId);
}

void InAppNotificationManager::SendChallengeFromNotifcation() {
  UIData::isFriendlyMatch = true;
  UIData::isChallenger = true;
  RequestHandlerManager::SendRequest(NetworkConstants::FRIEND_CHALLENGED);
  FriendlyMatchEntered(FriendlyMatchReceiverAction::ACCEPTED);
}

void InAppNotificationManager::AddNotification(NotificationPopup::NotificationType type,
                                               const std::string& challengeId) {
  // A second challenge from the same friend takes the place of the first.
  RemoveNotification(challengeId);
  const auto popup = engine::Instantiate<NotificationPopup>(popupTemplate, GetObject());
  // If the template gives no popup, nothing is recorded; an earlier one from this friend is
  // already gone by then.
  if (!popup) return;
  popup->GeneratePopup(type, challengeId);
  const engine::Object shown = popup->GetObject();
  currentNotifications[challengeId] = shown;
  // The popup's own countdown ends it, and sends what it has to; this only forgets it.
  After(kCleanUpDelay, [this, challengeId, shown] {
    // The object is compared as well as the id, since the entry may belong to a newer popup. If a
    // friend's popup from second 0 is replaced at second 10, the first timer finds another object
    // at second 30 and leaves it, and the second timer clears it at second 40.
    const auto held = currentNotifications.find(challengeId);
    if (held != currentNotifications.end() && held->second == shown) currentNotifications.erase(held);
  });
}

void InAppNotificationManager::RemoveNotification(const std::string& challengeId) {
  const auto held = currentNotifications.find(challengeId);
  if (held == currentNotifications.end()) return;
  // The popup may have ended itself already while its entry waits for the timer; Holds is then
  // true and IsShowing false. Removing it here sends no rejection to the server.
  if (held->second) held->second.Destroy();
  currentNotifications.erase(held);
}

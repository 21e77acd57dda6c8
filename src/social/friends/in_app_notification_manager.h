#pragma once

#include <map>
#include <string>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "social/pictures/profile_image_setter.h"

// A challenge from a friend on the home screen: his picture and name, a countdown, accept and reject.
class NotificationPopup : public engine::Behaviour {
 public:
  enum class NotificationType {
    CHALLENGED,
    CHALLENGE_REQUEST,
    CHALLENGE_ACCEPTED,
    CHALLENGE_REJECTED,
    PLAYER_NOT_AVAILABLE,
    PLAYER_DIDNOT_SHOW
  };
  static constexpr int notificaionExpire = 30;

  void GeneratePopup(NotificationType type, const std::string& userId);
  // The challenger's name from the friends list, or a stand-in.
  static std::string GetName(const std::string& uid);
  const std::string& ChallengeId() const { return challengeId; }
  bool HasAccepted() const { return accepted; }

 private:
  void SetMessage(const std::string& uid, bool challengeReq);
  void OnAccpet();
  void OnReject();
  void OnPlay();
  engine::Routine Expire();
  void ShowTimeLeft(int seconds);

  std::string challengeId;
  bool accepted = false;

  engine::Text messageText = Field("messageText");
  engine::Text timerText = Field("timerText");
  engine::Button confirmButtom = Field("confirmButtom");
  engine::Button cancelButton = Field("cancelButton");
  engine::Ref<FriendProfileImageSetter> picture = Field("picture");
};

// Creates, tracks and forgets the challenge popups of the home screen, and acts on a challenge notification
// that opened the game.
class InAppNotificationManager : public engine::Behaviour {
 public:
  static inline engine::Ref<InAppNotificationManager> Instance;

  void AddNotification(NotificationPopup::NotificationType type, const std::string& challengeId);
  void RemoveNotification(const std::string& challengeId);
  void AcceptFromNotification(const std::string& challengeId);
  void SendChallengeFromNotifcation();

  bool Holds(const std::string& challengeId) const { return currentNotifications.contains(challengeId); }
  // Whether a popup of this friend's is on the screen now.
  bool IsShowing(const std::string& challengeId) const {
    const auto held = currentNotifications.find(challengeId);
    return held != currentNotifications.end() && held->second;
  }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  engine::Routine PendingNotification();

  std::map<std::string, engine::Object> currentNotifications;

  engine::Template popupTemplate = Field("popupTemplate");
};

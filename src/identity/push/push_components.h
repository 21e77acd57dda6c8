#pragma once

#include <optional>
#include <string>

#include "core/utils/singleton.h"
#include "platform/notifications/push_messaging.h"

// Push messaging, the launch intent and the app's process. All of these live in the first scene for the
// whole run.

// The cloud messaging token and the messages that come while the game runs.
class FirebaseMessaging : public Singleton<FirebaseMessaging> {
 public:
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const platform::PushMessaging::Message& message);

 private:
  void OnStart() override;
};

// The push token as the plug-in gives it, and the foreground flag that the plug-in needs.
class FirebaseFcmToken : public engine::Behaviour {
 public:
  void ReceiveToken(const std::string& token);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
};

// The extras of the launch intent, read once a run.
class IntentDataReceiver : public engine::Behaviour {
 public:
  static constexpr char FRIEND_CHALLENGE_CLICK_INTENT[] = "com.brellix.football.friend_challenged";
  static constexpr char FRIEND_CHALLENGE_PLAY_INTENT[] = "com.brellix.football.play";
  static constexpr char FRIEND_CHALLENGE_AGAIN_INTENT[] = "com.brellix.football.challenge_again";

  static void CancelAndroidNotification(int notificationId);

 private:
  void OnCreate() override;
  void OnStart() override;
};

// Reports the app's start, pauses and quit, drops the server connection on quit, and restarts the app.
class AndroidAppProcesses : public Singleton<AndroidAppProcesses> {
 public:
  static void RestartApplication();

  bool firstLogin = true;

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
};

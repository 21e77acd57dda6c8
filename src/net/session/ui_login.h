#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/utils/singleton.h"
#include "net/session/login_result.h"

class FirebaseLogin;
namespace wire {
class Client;
struct Extension;
}  // namespace wire

// What takes a player from nobody to a logged-in session.
class ILoginManager {
 public:
  virtual ~ILoginManager() = default;

  // Signs the player in, and then connects.
  virtual void Initialize() = 0;
  // Opens a new lobby connection in place of whichever there is.
  virtual void AttemptConnection() = 0;
};

// The lobby session. It signs in, logs into the lobby zone, loads the profile and takes the game from the
// loading screen to the home screen; from then on it pumps the lobby connection and routes its replies.
class UILogin final : public Singleton<UILogin>, public ILoginManager {
 public:
  UILogin();
  ~UILogin() override;

  void Initialize() override;
  void AttemptConnection() override;
  // Outside matchmaking, a fresh sign-in follows.
  void Logout();

  // Leaves the loading screen for home, unless a new player has first to be asked for a name.
  void ZureVodor();
  // Does nothing outside the loading screen.
  void ShowNoInternet();
  void RemoveAllLogs();

  // Each of these sends what the caller has put into DataManager::UIData.
  void UpdateName();
  void UpdateFCMId();
  void AddFriendGameEnd();
  void ClaimReward();
  void ClaimChallengesBagReward();

  void SendChat(int id);
  void GetAchievementBag(const std::string& achievementId, int achievementTotalParts);
  // Befriends the sender of an invite link, as soon as the player is in the lobby. A link that opened the
  // game arrives before the login exists, and waits for it.
  static void AddFriendDynamicLink(std::string friendId);

  // Whether the profile has come from the server over the present lobby connection.
  bool IsInLobby() const;

  // The coins of an ad watched for the result screen's bonus, owed from the moment the ad has paid for them
  // until the lobby has their claim. The result screen claims them itself, with their flight; coins that
  // outlive it, when a lost connection has started the game over, are claimed by the next lobby login.
  static void OweMatchBonus(int coins);
  // The owed coins, taken to be claimed at once: absent when none are owed, or they are another player's.
  static std::optional<int> TakeMatchBonus();

  base::Event<LOGIN_RESULT> loginEvent;
  base::Event<> leagueDataReceived;
  base::Event<> challengesDataReceived;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void OnConnection(bool success);
  void OnLogin();
  void OnLoginError(const std::string& message);
  void OnLogout();
  void OnConnectionLost(const std::string& reason);
  void OnExtensionResponse(const wire::Extension& reply);

  void LoginEssentials();
  void CheckValidLogin(const std::string& command);
  void MoveToHomeScreen();
  void RefuseVersion();
  void GiveUp();
  void SendPendingInvite();
  void ClaimLeftOverBonus();
  bool IsLoggedIn() const;

  engine::Routine WatchConnection();
  engine::Routine WaitForProfile();
  engine::Routine KeepAlive();

  std::unique_ptr<FirebaseLogin> firebaseLogin;
  std::shared_ptr<wire::Client> sfs;
  int retryCount = 0;  // Unanswered requests for the profile, over the whole run.

  // Of the present connection.
  bool isReconnect = false;  // It was opened outside the loading screen.
  bool hasProfile = false;
  int unanswered = 0;

  // A new player is choosing his name: the friend who invited him is to see that name, not the guest's.
  bool isNaming = false;

  static inline bool hasPendingInvite = false;
  struct OwedBonus {
    std::string userId;
    int coins = 0;
  };
  static inline std::optional<OwedBonus> owedBonus;
};

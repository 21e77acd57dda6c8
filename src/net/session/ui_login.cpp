/*
 * Carries the player from sign-in over the lobby connection, the zone login and the profile to the
 * home screen, and routes the server's replies from then on. A finished sign-in opens the
 * connection, the connection logs in, the login asks for the profile, and its reply leads home.
 * Timed routines guard the waits, and a step stops the routines still running before it starts its
 * own, so that an old timer cannot fire late. An invite and an owed bonus sit in statics, because
 * they may come before the login exists or outlive a game that starts over.
 */
#include "net/session/ui_login.h"

#include "net/requests/account_link_request.h"
#include "platform/identity/social_login.h"
#include "platform/service.h"

#include "ads_analytics/analytics/loading_screen_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "core/app_utils.h"
#include "core/cache/catalogue_cache.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/player_prefs_constant.h"
#include "core/records/request_names.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "identity/firebase_login.h"
#include "identity/games_services/gaming_services_manager.h"
#include "net/connection/data_smartfox.h"
#include "net/connection/ping.h"
#include "net/connection/smart_fox_connection.h"
#include "net/requests/envelope.h"
#include "net/requests/request_handler_manager.h"
#include "net/requests/shop_util.h"
#include "online_match/result/game_end_canvas_manager.h"
#include "ui/loading/loading_dependency_manager.h"

REGISTER_BEHAVIOUR(UILogin);

using namespace NetworkConstants;
using RequestHandlerManager::SendRequest;
using Scenes = GameSceneManager::Scenes;
namespace Analytics = FirebaseUtilsUI::LoadingScreenEvents;
namespace UIData = DataManager::UIData;

namespace {

constexpr float kConnectionTimeout = 6;
constexpr float kProfileTimeout = 3;
// Profile requests go out three seconds apart, so a reconnect gives up nine seconds after its
// login: the waits end at 3, 6 and 9 seconds, and the third brings `unanswered` to 3.
constexpr int kMaxUnanswered = 3;
constexpr float kKeepAlivePeriod = std::string_view(SFSCustom::APP_VERSION) == "dev" ? 50 : 240;

constexpr auto IsIn = GameSceneManager::IsIn;

// Absent outside the loading screen.
engine::Ref<Loading::CanvasManager> LoadingCanvas() {
  const auto loading = Loading::LoadingDependencyManager::Instance;
  return loading ? loading->canvasManager : nullptr;
}

void ReceiveChat(const wire::Object& params) {
  const int chat = params.GetInt(CHAT_ID);
  // A chat that arrives once the result screen has gone is dropped.
  if (const auto& screen = GameEnd::CanvasManager::Instance) {
    base::log::Debug("Sent chat; {}", chat);
    screen->SetOpponentChat(chat);
  }
}

void SendHomeLoadRequests() {
  // The server is asked only when the local load for the session's data version reports failure;
  // the shop data below works the same way.
  if (!CustomLocalDataUtil::LoadCustomisationTable(UIData::customisationDataVersion)) {
    SendRequest(READ_CUSTOMISATIONS_DETAILS);
  }
  if (!ShopLocalDataUtil::LoadShopData(UIData::shopDataVersion, ShopUtil::UpdateShopData)) {
    SendRequest(READ_SHOP_DETAILS);
  }
  for (const char* request : {GET_LEAGUE_DETAILS, UPDATE_FB_FRIENDS_AND_GET_LATEST, GET_SEASON_DETAILS,
                              GAME_MODE_INIT, GET_DAILY_REWARD_DETAILS}) {
    SendRequest(request);
  }
}

}  // namespace

UILogin::UILogin() = default;
UILogin::~UILogin() = default;

void UILogin::OnCreate() {
  // Every visit of the loading screen brings a copy, which starts the clock before it removes itself.
  Analytics::StartLoadTime();
  Singleton::OnCreate();
}

void UILogin::OnUpdate() {
  // After a lost connection `sfs` is null, and this picks up whichever connection is set next.
  if (!sfs) sfs = SmartFoxConnection::Connection();
  if (sfs) sfs->ProcessEvents();
}

// ---- From sign-in to the zone

void UILogin::Initialize() {
  // Offline, nothing is started and no event is raised, so the caller has to try again itself.
  if (!Utils::InternetAvailabe()) return;
  firebaseLogin = std::make_unique<FirebaseLogin>();
  firebaseLogin->FirebaseFinished.Add(this, &UILogin::AttemptConnection);
  // The games service may answer late, so its callback is tied to the life of this very
  // FirebaseLogin, which a second Initialize replaces and AttemptConnection resets.
  Brellix::SignInServices::GamingServicesManager::Instance().OnAutoSignInAndLoad(
      base::WhileAlive(firebaseLogin.get(), &FirebaseLogin::AnonymousLogin));
}

void UILogin::AttemptConnection() {
  firebaseLogin.reset();
  // Fixed for the whole attempt, since GiveUp and WaitForProfile need to know where it began even
  // if the scene has changed by then. `retryCount` is not reset with the others.
  isReconnect = !IsIn(Scenes::LOADING);
  hasProfile = false;
  unanswered = 0;
  // This also ends the KeepAlive of the session before; MoveToHomeScreen starts the next one.
  StopAllRoutines();
  StartRoutine(WatchConnection());

  const auto& live = SmartFoxConnection::Connection();
  if (SmartFoxConnection::IsConfiguredFor(SFSCustom::GAMEPLAY_ZONE) && live->IsConnected()) live->Logout();

  sfs = SmartFoxConnection::Open(SFSCustom::UI_ZONE);
  sfs->onConnection.Add(this, &UILogin::OnConnection);
  sfs->onLogin.Add(this, &UILogin::OnLogin);
  sfs->onLoginError.Add(this, &UILogin::OnLoginError);
  sfs->onConnectionLost.Add(this, &UILogin::OnConnectionLost);
  sfs->onExtensionResponse.Add(this, &UILogin::OnExtensionResponse);
}

engine::Routine UILogin::WatchConnection() {
  // Connecting, failing and logging in all stop this routine, so getting past the wait means that
  // no answer came in time.
  co_await engine::Seconds(kConnectionTimeout);
  // A closed client has made way for matchmaking's.
  if (!sfs->IsClosed()) GiveUp();
}

void UILogin::OnConnection(bool success) {
  Analytics::SFSConnectionEvent(success);
  if (!success) {
    base::log::Warning("Connection failed; is the server running at all?");
    sfs->Close();
    StopAllRoutines();
    return GiveUp();
  }
  // The login gets as long as the connection had.
  StopAllRoutines();
  StartRoutine(WatchConnection());
  SmartFoxConnection::SetConnection(sfs);
  sfs->Login(DataSmartfox::playerName);
}

void UILogin::OnLogin() {
  // Has to come before LoginEssentials, which starts WaitForProfile: the other way round, the new
  // wait would be stopped along with the watch.
  StopAllRoutines();
  LoginEssentials();
  Analytics::ZoneLoginEvent(true);
  loginEvent.SafeInvoke(LOGIN_RESULT::SUCCESSFUL_LOGIN);
}

void UILogin::OnLoginError(const std::string& message) {
  sfs->Close();
  StopAllRoutines();
  Analytics::ZoneLoginEvent(false);
  base::log::Warning("Login failed: {}", message);
  GiveUp();
}

// Only the loading screen has a panel to offer, so a failed reconnect goes there as a lost connection does.
void UILogin::GiveUp() {
  if (isReconnect) return OnConnectionLost("the lobby cannot be reached");
  ShowNoInternet();
}

void UILogin::ShowNoInternet() {
  // A loading screen that is only just coming up has not failed yet: this is about the attempt before it.
  if (GameSceneManager::Instance()->IsSwitching()) return;
  if (const auto canvas = LoadingCanvas()) canvas->NoInternet();
}

void UILogin::OnConnectionLost(const std::string& reason) {
  StopAllRoutines();
  // Both references are cleared, here and in SmartFoxConnection; otherwise OnUpdate would adopt
  // the lost client again on the next frame. A manual close is spared the warning but still
  // restarts the game.
  std::exchange(sfs, nullptr)->Close();
  SmartFoxConnection::SetConnection(nullptr);
  base::log::Debug("{}", reason);
  if (reason != wire::Client::kManualReason) base::log::Warning("Connection was lost; reason is: {}", reason);
  Utils::GameRestartOnConnectionLost();
}

void UILogin::Logout() {
  if (!SmartFoxConnection::Connection()) return;
  // The shared connection may be another client than the one held here, so it is adopted first,
  // and OnLogout then cleans up the right one.
  sfs = SmartFoxConnection::Connection();
  sfs->onLogout.Add(this, &UILogin::OnLogout);
  sfs->Logout();
}

void UILogin::OnLogout() {
  if (IsIn(Scenes::MATCH_MAKING)) return;
  // Late events of the old client, such as its lost connection, must not reach this object while
  // the new sign-in is under way.
  sfs->RemoveAllEventListeners();
  Initialize();
}

bool UILogin::IsLoggedIn() const { return sfs && sfs->CurrentZone() == SFSCustom::UI_ZONE; }
// A home screen reached from the cache does not count: `hasProfile` waits for the server's reply,
// and invites and owed coins wait with it.
bool UILogin::IsInLobby() const { return hasProfile && IsLoggedIn(); }

// ---- From the zone to the home screen

void UILogin::LoginEssentials() {
  if (IsIn(Scenes::LOADING)) Ping::Instance()->SinglePing();
  UIData::isSlowInternet = false;
  SendRequest(READ_USER_DETAILS);
  StartRoutine(WaitForProfile());
}

engine::Routine UILogin::WaitForProfile() {
  co_await engine::Seconds(kProfileTimeout);
  // Once the lobby zone has been left, the chain of repeated requests ends here.
  if (!IsLoggedIn()) co_return;
  // The cache stands in after one unanswered wait. The request stays open, and a late reply still
  // goes through CheckValidLogin, which sets `hasProfile` and runs MoveToHomeScreen again.
  if (IsIn(Scenes::LOADING) && UserLocalDataUtil::LoadReadUserDetails()) {
    UIData::isSlowInternet = true;
    MoveToHomeScreen();
    co_return;
  }
  // Sends the request again and starts the next wait, so on the loading screen the attempts go on
  // behind the panel.
  LoginEssentials();
  if (++retryCount >= kMaxUnanswered) ShowNoInternet();
  if (Utils::InternetAvailabe()) Analytics::LoginEssentialEvent(retryCount, false);
  // GiveUp comes last because it stops all routines, including the wait just started.
  if (++unanswered == kMaxUnanswered && isReconnect) GiveUp();
}

void UILogin::OnExtensionResponse(const wire::Extension& reply) {
  const auto& [command, params, room] = reply;
  base::log::Debug("{} cmd {}", params.Size(), command);
  // Pings are answered before the acknowledgement code is looked at.
  if (command == PING) return Ping::Instance()->PingReceived(params);

  const int acknowledgement = params.GetInt(ACK_MESSAGE);
  base::log::Debug("Extension response called  {} ackCode {}", command, acknowledgement);
  if (command == VERSION_FAILED) return RefuseVersion();
  switch (acknowledgement) {
    case SFSCustom::SUCCESS_ACK_CODE:
      if (command == GAME_END_CHAT) return ReceiveChat(params);
      // Only a reply that the handlers report as received can count as the profile.
      if (RequestHandlerManager::ResponseReceived(params, command)) CheckValidLogin(command);
      return;
    case SFSCustom::ITEM_NOT_FOUND_ACK_CODE: return;
    case SFSCustom::VERSION_ACK_CODE: return RefuseVersion();
    default: return base::log::Error("Internal server error: {}", acknowledgement);
  }
}

void UILogin::RefuseVersion() {
  base::log::Info("ShowUpdateAppBanner");
  // The refusal is the answer: waiting on would start the outdated game from its cache.
  if (IsIn(Scenes::LOADING)) StopAllRoutines();
  loginEvent.SafeInvoke(LOGIN_RESULT::VERSION_MISMATCH);
}

void UILogin::CheckValidLogin(const std::string& command) {
  if (std::ranges::count(UIConstants::LoginRequiredResponses, command) == 0) return;
  // Set before the move home, where SendPendingInvite and ClaimLeftOverBonus both test IsInLobby.
  hasProfile = true;
  FirebaseUtilsUI::ScreenEvents::MessageTally(1);
  if (!UIData::fcmID.empty()) UpdateFCMId();
  MoveToHomeScreen();
  Analytics::LoginEssentialEvent(retryCount, true);
}

void UILogin::MoveToHomeScreen() {
  // Ends the wait for the profile, and also an earlier KeepAlive, so that a second pass through
  // here leaves just one running.
  StopAllRoutines();
  engine::prefs::SetString(PlayerPrefsConstant::UserID, UIData::user_id);
  engine::prefs::SetString(PlayerPrefsConstant::GuestUserID, UIData::guest_userId);
  if (platform::Get<platform::SocialLogin>().IsLoggedIn() &&
      engine::prefs::GetInt(PlayerPrefsConstant::FBLogin) == 1) {
    SendAccountLinkRequest();
    engine::prefs::SetString(PlayerPrefsConstant::FBUserName, UIData::PName);
    engine::prefs::SetString(PlayerPrefsConstant::FBImgURL, UIData::PimageUrl);
  }
  StartRoutine(KeepAlive());
  // The answer to a repeated request must not cut the name entry short.
  if (const auto canvas = LoadingCanvas(); canvas && canvas->IsAskingForName()) return;
  ZureVodor();
}

void UILogin::ZureVodor() {
  SendRequest(ONLINE_PLAYERS_COUNT);
  // Clearing the flag lets the second call through: the first shows the name panel and returns,
  // and the next finds false and goes on home. Without a loading canvas, the first call goes
  // straight on.
  if (std::exchange(UIData::playerDetails.isNewPlayer, false)) {
    engine::prefs::SetInt(PlayerPrefsConstant::GAME_MODES.front(), 1);
    if (const auto canvas = LoadingCanvas()) {
      isNaming = true;
      return canvas->ShowLogin();
    }
  }
  // The name is chosen by now: typed, or the server's kept by closing the panel.
  isNaming = false;
  SendPendingInvite();
  ClaimLeftOverBonus();
  if (const auto loading = Loading::LoadingDependencyManager::Instance) loading->GetObject().Destroy();
  Analytics::RecordLoadingTime();
  // Anywhere else the player is busy with something of his own choice, and a late reply only brings its data.
  if (IsIn(Scenes::LOADING) || IsIn(Scenes::GAME_PLAY)) GameSceneManager::Instance()->LoadZureVodor();
  SendHomeLoadRequests();
}

engine::Routine UILogin::KeepAlive() {
  for (;;) {
    co_await engine::Seconds(kKeepAlivePeriod);
    // Looked up afresh each period, as another client may have taken over meanwhile; in the
    // gameplay zone the message is skipped.
    const auto& live = SmartFoxConnection::Connection();
    if (live && live->CurrentZone() != SFSCustom::GAMEPLAY_ZONE) live->Send(USER_ALIVE, {});
  }
}

void UILogin::RemoveAllLogs() { base::log::SetThreshold(base::log::Level::Fault); }

// ---- Requests for the screens

void UILogin::UpdateName() {
  SendRequest(UPDATE_NAME);
  UserLocalDataUtil::UpdateUserDetails();
  // After the name, so that the server befriends the player under it.
  isNaming = false;
  SendPendingInvite();
}

void UILogin::UpdateFCMId() { SendRequest(UPDATE_FCM); }
void UILogin::AddFriendGameEnd() { SendRequest(SEND_FRIEND_REQUEST); }
void UILogin::ClaimReward() { SendRequest(CLAIM_REWARDS_FOR_CHALLENGE); }
void UILogin::ClaimChallengesBagReward() { SendRequest(BAG_OPEN_ON_COLLECT_MEDALS); }

void UILogin::SendChat(int id) {
  base::log::Debug("Sent chat; {}", id);
  SmartFoxConnection::SendToRoom(GAME_END_CHAT, {{CHAT_ID, id}, {USER_ID, UIData::playerDetails.userId}});
}

void UILogin::GetAchievementBag(const std::string& achievementId, int achievementTotalParts) {
  base::log::Debug("Claim achievement bag called");
  const wire::Object keys{{USER_ID, UIData::playerDetails.userId},
                          {ACHIEVEMENT_ID, achievementId},
                          {ACHIEVEMENT_TOTAL_PARTS, achievementTotalParts}};
  SmartFoxConnection::SendToRoom(BAG_OPEN_ON_ACHIEVEMENT,
                                 Envelope::Addressed(DAILY_CHALLENGE_MODULE, BAG_OPEN_ON_ACHIEVEMENT, keys));
}

void UILogin::AddFriendDynamicLink(std::string friendId) {
  // There is room for one invite: a second link that arrives before the first is sent replaces it.
  UIData::addFriendID = std::move(friendId);
  hasPendingInvite = true;
  if (const auto& login = Instance()) login->SendPendingInvite();
}

// Once the lobby login is done, and a new player has chosen his name.
void UILogin::SendPendingInvite() {
  // `isNewPlayer` covers the time before ZureVodor clears it, and `isNaming` the time the panel is
  // open. The pending flag is taken only after these checks, so a call that comes too early loses
  // nothing.
  if (!IsInLobby() || isNaming || UIData::playerDetails.isNewPlayer) return;
  if (std::exchange(hasPendingInvite, false)) SendRequest(ADD_FRIEND_TWO_WAY_BY_CATEGORY);
}

void UILogin::OweMatchBonus(int coins) {
  // The player's id is kept with the coins, because someone else may be signed in when they are
  // claimed. While a result screen is up, the call below leaves them to it.
  owedBonus = OwedBonus{.userId = UIData::playerDetails.userId, .coins = coins};
  if (const auto& login = Instance()) login->ClaimLeftOverBonus();
}

std::optional<int> UILogin::TakeMatchBonus() {
  // Emptied before the owner is checked, so a mismatch drops the coins for good: 50 owed to one
  // player are gone once another asks, and the result is absent.
  const auto owed = std::exchange(owedBonus, std::nullopt);
  if (!owed) return std::nullopt;
  if (owed->userId != UIData::playerDetails.userId) {
    base::log::Warning("Dropped a match bonus of {} coins owed to another player", owed->coins);
    return std::nullopt;
  }
  return owed->coins;
}

// Once the lobby has the profile, which would otherwise replace the coins, and away from a result screen,
// which claims its own. The server takes one claim a match, so coins that it has paid already are not paid
// again.
void UILogin::ClaimLeftOverBonus() {
  // These tests come before TakeMatchBonus, which would empty the debt even if the claim could not
  // be made yet.
  if (!owedBonus || !IsInLobby() || GameEnd::CanvasManager::Instance) return;
  const auto coins = TakeMatchBonus();
  if (!coins) return;
  base::log::Info("Claiming the {} coins of an ad watched as the connection was lost", *coins);
  UIData::AddCoins(*coins);
  SendRequest(COINS_DELTA_CHANGE_UPDATE);
}

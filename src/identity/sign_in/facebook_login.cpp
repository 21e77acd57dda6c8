/*
 * Switches the player between a guest identity and a linked social account. Linking runs through
 * callbacks: FBlogin opens the network's login, AuthCallback trades the access token for a
 * sign-in, and OnSignedIn takes over the profile, sends the link request and reloads the game.
 * Unlinking runs straight through in one call. Both rewrite the ids in UIData and in the
 * preferences, so the order of steps decides which identity each step sees. The FBLogin
 * preference, 1 when linked and 0 when not, chooses the direction.
 */
#include "identity/sign_in/facebook_login.h"

#include "base/log.h"
#include "core/records/player_prefs_constant.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/ui_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "net/connection/smart_fox_connection.h"
#include "net/requests/account_link_request.h"
#include "net/requests/envelope.h"
#include "platform/analytics/analytics.h"
#include "platform/notice.h"
#include "platform/service.h"
#include "social/invites/share.h"
#include "social/pictures/s3_profile_image_manager.h"

namespace prefs = engine::prefs;
namespace UIData = DataManager::UIData;
using namespace NetworkConstants;

namespace {

constexpr std::string_view kPictureHeight = "?height=500";

void RestartFromLoading() {
  // Without a scene manager nothing is loaded, and the callers carry on regardless.
  if (const auto scenes = GameSceneManager::Instance()) scenes->LoadLoadingScene();
}

// The account button holds matchmaking back while the link is under way; a link that does not happen
// leaves the game where it was, and accepted challenges must still start.
void StayInThisGame() { UIData::canEnterMatchmaking = true; }

}  // namespace

FacebookLogin& FacebookLogin::Instance() {
  static FacebookLogin instance;
  return instance;
}

void FacebookLogin::Initialise() { platform::Get<platform::AppEvents>().ActivateApp(); }

void FacebookLogin::SendAppRequest() {
  Invites::CreateInviteLink(base::WhileAlive(this, [this](std::string url) { SendURL(url); }),
                            Invites::Source::FACEBOOK);
}

void FacebookLogin::SendURL(const std::string& url) {
  // An empty link means that none could be made. The player gets a notice, and no request is sent.
  if (url.empty()) {
    base::log::Warning("String is empty for dynamic link");
    // As the share sheet does for a link that could not be made.
    return platform::ShowNotice("Share_No_Link", true);
  }
  platform::Get<platform::SocialLogin>().SendAppRequest(
      url, [](bool sent) { base::log::Info("The app request was {}", sent ? "sent" : "not sent"); });
}

void FacebookLogin::FBlogin(std::function<void(bool)> callBack) {
  // A call without a callback keeps the one from an earlier call, which will then hear the result
  // of this link as well.
  if (callBack) loginCallBack = std::move(callBack);
  // The daily reward preferences are reset before the direction is chosen, so linking, unlinking
  // and a declined login all reset them.
  prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_DAY, -1);
  prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_ENABLED, 1);
  // A stored 1 means that the account is linked now, so this call unlinks it and opens no login.
  if (prefs::GetInt(PlayerPrefsConstant::FBLogin) == 1) return Unlink();
  const std::vector<std::string> permissions(UIConstants::faceboolPermissions.begin(),
                                             UIConstants::faceboolPermissions.end());
  platform::Get<platform::SocialLogin>().LogIn(permissions,
                                               base::WhileAlive(this, &FacebookLogin::AuthCallback));
}

void FacebookLogin::Unlink() {
  // Must go out before user_id is replaced below, because the request names the linked player who
  // is leaving.
  SmartFoxConnection::Send(
      FACEBOOK_LOGOUT, Envelope::Addressed(USER_OPERATION, FACEBOOK_LOGOUT, {{USER_ID, UIData::user_id}}));
  // Writes the guest id that is read back a few lines down, so it has to run before that read.
  ResetPlayerPrefs();
  platform::Get<platform::Authentication>().SignOut();
  platform::Get<platform::SocialLogin>().LogOut();
  ChooseFirstGameMode();
  ClearData();
  // From here on the session is the guest's. Both the session data and the stored UserID, which
  // the reset emptied, must have the guest id before the loading scene starts.
  UIData::user_id = prefs::GetString(PlayerPrefsConstant::GuestUserID);
  prefs::SetString(PlayerPrefsConstant::UserID, UIData::user_id);
  prefs::SetInt(PlayerPrefsConstant::FBLogin, 0);
  RestartFromLoading();
  base::log::Info("Successfully logged out. Now logging another user in");
}

void FacebookLogin::ResetPlayerPrefs() {
  prefs::SetInt(PlayerPrefsConstant::FBLogin, 0);
  // These keys are set to empty strings, not deleted, so a later read finds an empty value.
  for (const char* key : {PlayerPrefsConstant::UserID, PlayerPrefsConstant::FBUserName,
                          PlayerPrefsConstant::FBImgURL, PlayerPrefsConstant::ImageTexture}) {
    prefs::SetString(key, "");
  }
  prefs::SetString(PlayerPrefsConstant::GuestUserID, UIData::guest_userId);
}

void FacebookLogin::ChooseFirstGameMode() {
  // Turns the first mode in the list on and the rest off: with three modes the stored values
  // become 1, 0, 0.
  for (const auto& mode : PlayerPrefsConstant::GAME_MODES)
    prefs::SetInt(std::string(mode), mode == PlayerPrefsConstant::GAME_MODES.front() ? 1 : 0);
}

// Drops the profile, league and challenge data of the previous identity. The name and ids are not
// touched, which lets OnSignedIn call this after GetProfileData has filled them in.
void FacebookLogin::ClearData() {
  UIData::playerProfile = {};
  UIData::isProfilePicUpdated = false;
  UIData::leagueNameList.clear();
  UIData::colorCodeList.clear();
  UIData::newLeagueIndex = 0;
  UIData::oldLeagueIndex = 0;
  UIData::challengesObjectList.clear();
}

void FacebookLogin::AuthCallback(const platform::SocialLogin::Login& login) {
  // A declined login ends here: the stored flag is 0, matchmaking is allowed again and the
  // callback is not called.
  if (!login.isLoggedIn) {
    base::log::Info("User cancelled login");
    prefs::SetInt(PlayerPrefsConstant::FBLogin, 0);
    return StayInThisGame();
  }
  // Being logged in to the network is half of the link; the game's own authentication still has to
  // accept the access token.
  platform::Get<platform::Authentication>().SignInWithCredential(
      login.accessToken, base::WhileAlive(this, &FacebookLogin::OnSignedIn));
}

void FacebookLogin::OnSignedIn(const platform::Authentication::Result& result) {
  using Result = platform::Authentication::Result;
  if (result.status != Result::kSignedIn) {
    if (result.status == Result::kCancelled) {
      base::log::Error("SignInWithCredentialAsync was canceled.");
    } else {
      base::log::Error("SignInWithCredentialAsync encountered an error: {}", result.error);
    }
    // Still logged in to the network, the next lobby login would announce a link to the guest himself.
    platform::Get<platform::SocialLogin>().LogOut();
    StayInThisGame();
    if (loginCallBack) loginCallBack(false);
    return;
  }
  ChooseFirstGameMode();
  // Signed in but without a current user: this is undone like a failed sign-in, with a network
  // logout, matchmaking released and false to the callback.
  if (!GetProfileData()) {
    platform::Get<platform::SocialLogin>().LogOut();
    StayInThisGame();
    if (loginCallBack) loginCallBack(false);
    return;
  }
  // Set after the profile has been taken over, so a failure above does not leave the account
  // marked as linked.
  prefs::SetInt(PlayerPrefsConstant::FBLogin, 1);
  ClearData();
  SendAccountLinkRequest();
  // The loading screen signs in again, as the linked player: one sign-in, not a second from a logout.
  RestartFromLoading();
  base::log::Info("User signed in successfully: {}", UIData::PName);
  // The scene load has been requested by now, so the callback must not count on the old scene
  // staying.
  if (loginCallBack) loginCallBack(true);
}

bool FacebookLogin::GetProfileData() {
  const auto user = platform::Get<platform::Authentication>().CurrentUser();
  // Leaves before anything is written, so on failure the guest's ids and name are still in place.
  if (!user) return false;
  // Saves the current id as the guest's before user_id is overwritten below. Done later, it would
  // store the linked player's id instead.
  prefs::SetString(PlayerPrefsConstant::GuestUserID, UIData::user_id);
  // A photo address "p" becomes "p?height=500". An empty one stays empty, so that the suffix alone
  // is not taken for a picture.
  const std::string picture = user->photoUrl.empty() ? "" : user->photoUrl + std::string(kPictureHeight);
  UIData::PName = UIData::playerDetails.userName = user->displayName;
  UIData::user_id = UIData::playerDetails.userId = user->userId;
  UIData::PimageUrl = picture;
  prefs::SetString(PlayerPrefsConstant::UserID, user->userId);
  prefs::SetString(PlayerPrefsConstant::FBImgURL, picture);
  prefs::SetString(PlayerPrefsConstant::FBUserName, user->displayName);
  // An account without a photo has nothing to take over: the player keeps the picture he has.
  if (const auto& pictures = S3ProfileImageManager::Instance(); pictures && !picture.empty())
    pictures->FetchFacebookProfile();
  return true;
}

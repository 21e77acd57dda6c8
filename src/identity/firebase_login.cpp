/*
 * Settles on a user id and publishes it, with a name and picture, in UIData. The work runs through
 * callbacks: the dependency check leads to the Facebook path, to the guest path, or to an
 * anonymous sign-in whose result joins the guest path. Both paths meet in Finish, which raises
 * FirebaseFinished. A failure shows the no-internet panel and does not raise that event.
 */
#include "identity/firebase_login.h"

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/remote_config/remote_config_manager.h"
#include "base/text.h"
#include "core/records/player_prefs_constant.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "identity/games_services/gaming_services_manager.h"
#include "net/session/ui_login.h"
#include "platform/service.h"

namespace prefs = engine::prefs;
namespace UIData = DataManager::UIData;
namespace SaveUtils = Brellix::SignInServices::GameServicesSaveUtils;
using platform::Authentication;

namespace {

constexpr int kIdCharactersInName = 4;

// The event's name is also the name of its one parameter, which is 1 for success and 0 for
// failure.
void Report(const char* event, bool success) {
  FirebaseHelper::CreateEvent(event).AddParam(event, success ? 1 : 0).Log();
}
void FirebaseInitalizeEvent(bool success) { Report("f_library_initialize_event", success); }
void FirebaseFinishEvent(bool success) { Report("f_library_finish_event", success); }

// The flag alone is not enough: without a stored id, the Facebook path would publish an empty
// user_id.
bool HasFacebookSession() {
  return prefs::GetInt(PlayerPrefsConstant::FBLogin) == 1 &&
         !prefs::GetString(PlayerPrefsConstant::UserID).empty();
}

}  // namespace

void FirebaseLogin::AnonymousLogin() {
  platform::Get<Authentication>().CheckDependencies(
      base::WhileAlive(this, &FirebaseLogin::OnDependenciesChecked));
}

void FirebaseLogin::OnDependenciesChecked(bool available) {
  if (!available) {
    base::log::Error("Firebase initialization failed.");
    UILogin::Instance()->ShowNoInternet();
    return FirebaseInitalizeEvent(false);
  }
  FirebaseInitalizeEvent(true);
  base::log::Debug("Firebase has been initialized.");
  if (HasFacebookSession()) return FaceBookUserLogin();

  std::string id = prefs::GetString(PlayerPrefsConstant::GuestUserID);
  // This finds an id only if the cloud slot was loaded earlier in this run and held a record;
  // otherwise it is empty too, and a new user is made.
  if (id.empty()) id = SaveUtils::GetUserId();
  if (id.empty()) {
    auto& authentication = platform::Get<Authentication>();
    // Firebase returns the anonymous user already signed in, if there is one, so signing out first
    // is what makes the new sign-in give a new user.
    authentication.SignOut();
    authentication.SignInAnonymously(base::WhileAlive(this, &FirebaseLogin::OnSignedIn));
  } else {
    GuestLogin(id);
  }
  // GuestLogin may already have raised FirebaseFinished, whose handler may destroy this object.
  // Nothing from here on may touch a member; this call is static and needs none.
  RemoteConfigManager::InitializeRemoteConfig();
}

void FirebaseLogin::OnSignedIn(const Authentication::Result& result) {
  if (result.status == Authentication::Result::kSignedIn) {
    // Kept in the cloud at once; the guest's own start keeps it there again.
    SaveUtils::Save(result.userId);
    base::log::Debug("[FirebaseLogin] Anonymous user signed in successfully");
    return GuestLogin(result.userId);
  }
  FirebaseFinishEvent(false);
  // Both kinds of failure end alike for the player; they differ only in what is logged.
  if (result.status == Authentication::Result::kCancelled) {
    base::log::Error("[FirebaseLogin] SignInAnonymouslyAsync was canceled.");
  } else {
    base::log::Error("[FirebaseLogin] SignInAnonymouslyAsync encountered an error: {}", result.error);
  }
  UILogin::Instance()->ShowNoInternet();
}

void FirebaseLogin::GuestLogin(const std::string& userID) {
  // From the next launch on, this id is found on the device and no anonymous sign-in is needed.
  prefs::SetString(PlayerPrefsConstant::GuestUserID, userID);
  SaveUtils::Save(userID);
  UIData::user_id = UIData::guest_userId = userID;
  // The name is the guest prefix and the first four characters of the id: "k7Qx92ab" gives the
  // prefix followed by "k7Qx".
  UIData::PName = UIConstants::GuestPrefix + base::FirstCharacters(userID, kIdCharactersInName);
  // UIData is shared state, so a picture from an earlier login would otherwise stay beside the
  // guest's name.
  UIData::PimageUrl.clear();
  Finish();
}

void FirebaseLogin::FaceBookUserLogin() {
  UIData::user_id = prefs::GetString(PlayerPrefsConstant::UserID);
  // The guest id is kept beside the Facebook one; the two may differ here, while for a guest they
  // are the same.
  UIData::guest_userId = prefs::GetString(PlayerPrefsConstant::GuestUserID);
  UIData::PName = prefs::GetString(PlayerPrefsConstant::FBUserName);
  UIData::PimageUrl = prefs::GetString(PlayerPrefsConstant::FBImgURL);
  Finish();
}

void FirebaseLogin::Finish() {
  FirebaseFinishEvent(true);
  // Must stay the last step: handlers expect UIData to be filled, and one of them may destroy this
  // object.
  FirebaseFinished.SafeInvoke();
}

/*
 * Builds and logs the events of loading, connecting and logging in. Most functions turn their
 * arguments straight into one event and keep nothing. Only the loading time needs two calls:
 * StartLoadTime stores the clock, and RecordLoadingTime sends the difference and clears the store.
 */
#include "ads_analytics/analytics/loading_screen_events.h"

#include <optional>

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/params_constant.h"
#include "ads_analytics/analytics/screen_events.h"
#include "core/session/ui_data.h"
#include "engine/time.h"

namespace FirebaseUtilsUI::LoadingScreenEvents {
namespace {

using namespace ParamsConstant;

// Empty while no measurement runs, which keeps a start at time 0 distinct from no start.
std::optional<double> startTime;

// These events have one parameter, named like themselves.
void LogState(std::string_view name, int state) {
  // ZoneLoginEvent(1), for example, logs "zone_login_event" with the parameter "zone_login_event"
  // set to 1.
  FirebaseHelper::CreateEvent(name).AddParam(name, state).Log();
}

}  // namespace

// A second start before the recording replaces the first, so the time counts from the latest one.
void StartLoadTime() { startTime = engine::GameTime(); }

void RecordLoadingTime() {
  if (!startTime) return;
  // The subtraction is done in double and only the difference is narrowed, so a large clock value
  // costs no precision.
  const auto spent = static_cast<float>(engine::GameTime() - *startTime);
  // Makes a repeated call return early instead of sending a second, longer time.
  startTime.reset();
  FirebaseHelper::CreateEvent("loading_time_event")
      .AddParam(Screen::CURRENT_SCREEN, Screen::LOADING)
      .AddParam(TIME_SPENT, fmt::to_string(spent))
      .AddParam(Screen::PREVIOUS_SCREEN, ScreenEvents::CurrentScreen)
      .AddParam(USER_ID, DataManager::UIData::user_id)
      .Log();
}

void FirstLogin(LoginType type, bool successful) {
  // The result is sent for Facebook only; a guest gets an empty "Authentication" whatever
  // `successful` says. The enum's value is the index of the method's name.
  FirebaseHelper::CreateEvent("first_login")
      .AddParam(FIRST_LOGIN_PARAM[0], EntryAt(FIRST_LOGIN_PARAM_VALUE, type))
      .AddParam(FIRST_LOGIN_PARAM[1], type == LoginType::FACEBOOK ? GetSuccess(successful) : "")
      .Log();
}

void TermsServiceEvent() { FirebaseHelper::CreateEvent("terms_service_event").AddParam(CHECKED, 0).Log(); }

void ForceUpdateEvent() {
  FirebaseHelper::CreateEvent("force_update_event").AddParam(USER_ID, DataManager::UIData::user_id).Log();
}

void FirstInternetAvailableEvent(int state) { LogState("first_internet_available_event", state); }

void SFSConnectionEvent(int state) { LogState("SFS_connection_event", state); }

void ZoneLoginEvent(int state) { LogState("zone_login_event", state); }

void LoginEssentialEvent(int retry, int finalStatus) {
  FirebaseHelper::CreateEvent("login_essential_event")
      .AddParam("retry", retry)
      .AddParam("final_status", finalStatus)
      .Log();
}

void TestGroupEvent(std::string_view experimentName, std::string_view testGroupName) {
  FirebaseHelper::CreateEvent("experiment_event")
      .AddParam(NAME, experimentName)
      .AddParam(GROUP, testGroupName)
      .Log();
}

void PingEvent(std::int64_t milliseconds) {
  FirebaseHelper::CreateEvent("ping_event").AddParam(TIME, milliseconds).Log();
}

void FirebaseSendSuggestedFriendRequest(std::string_view id, std::string_view name) {
  // The id under USER_ID is the one passed in, not the local player's UIData::user_id.
  FirebaseHelper::CreateEvent("suggested_friends_add_event").AddParam(USER_ID, id).AddParam(NAME, name).Log();
}

}  // namespace FirebaseUtilsUI::LoadingScreenEvents

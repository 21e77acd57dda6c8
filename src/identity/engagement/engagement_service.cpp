/*
 * Turns focus changes into sessions and answers questions about the player's habits from the
 * resulting profile. Gaining focus asks the tracker to start a session; losing it, or destroying
 * the service, asks it to end one. When a session really closes, the tracker calls back into
 * OnSessionEnd, which saves and then deals with notifications. Service and tracker work on one
 * profile object, which the service owns and the tracker refers to.
 */
#include "identity/engagement/engagement_service.h"

#include "ads_analytics/ads/ad_manager.h"
#include "engine/application.h"
#include "identity/notifications/external_notification_manager.h"
#include "platform/notifications/local_notifications.h"
#include "platform/service.h"
#include "progression/spin_wheel/spin_wheel_button.h"
#include "ui/home/bags/bags_manager.h"

namespace Brellix::Engagement::Services {

REGISTER_BEHAVIOUR(EngagementService);

void EngagementService::OnCreate() {
  Singleton::OnCreate();
  // An object that is not the instance stops here with its pointers still null, which is why the
  // other engine hooks make the same test before they use the tracker.
  if (!IsTheInstance()) return;
  repository = std::make_unique<Data::EngagementRepository>();
  calculator = std::make_unique<EngagementCalculator>(scoreConfig);
  profile = std::make_unique<UserEngagementProfile>(repository->Load());
  // Comes last because the tracker binds to the profile and the calculator made just above.
  MakeTracker();
}

// The tracker keeps plain references to what profile and calculator point to, so neither pointer
// may be given a new object while a tracker lives. The ad question is passed as a function, so it
// is answered at the moment a session is asked to end.
void EngagementService::MakeTracker() {
  sessionTracker = std::make_unique<SessionTracker>(
      *profile, *calculator, [this](UserEngagementProfile& ended) { OnSessionEnd(ended); },
      [] {
        const auto& ads = AdManager::Instance();
        // Without an ad manager the answer is false, and losing focus then closes the session.
        return ads && ads->IsFullScreenAdShowing;
      });
}

void EngagementService::OnStart() {
  if (!IsTheInstance()) return;
  // The engine reports no focus at launch: a game that starts in focus opens its first session here.
  if (engine::IsFocused()) OnFocus(true);
  TrackAction(EngagementActionConstants::ZureVodor, 1);
}

void EngagementService::OnFocus(bool focused) {
  if (!IsTheInstance()) return;
  base::log::Info("Application Focus Status: {}", focused ? "True" : "False");
  if (focused) {
    base::log::Info("[Application state] - Attempting to Start Session");
    sessionTracker->StartSession();
  } else {
    base::log::Info("[Application state] - Attempting to End Session");
    sessionTracker->EndSession();
  }
}

void EngagementService::OnDestroy() {
  if (IsTheInstance() && sessionTracker) sessionTracker->EndSession();
}

void EngagementService::TrackAction(const std::string& actionType, float weight) {
  if (sessionTracker) sessionTracker->TrackAction(actionType, weight);
}

// The table supplies the weight, so "level_complete" is tracked at 3. A name outside the table is
// logged and not tracked.
void EngagementService::OnEngagementAction(const std::string& actionType) {
  if (const auto weight = EngagementActionConstants::WeightOf(actionType))
    TrackAction(actionType, *weight);
  else
    base::log::Warning("Unknown action type: {}", actionType);
}

void EngagementService::OnPurchaseMade(float amount) {
  // The table's weight is a floor: an amount of 4.99 counts as 100, one of 250 as 250. The
  // dereference holds because the table has an entry for purchases; removing that entry would
  // break this line.
  TrackAction(
      EngagementActionConstants::PurchaseCompleted,
      std::max(amount, *EngagementActionConstants::WeightOf(EngagementActionConstants::PurchaseCompleted)));
}

// Runs from within the tracker's closing step, when the session is already gone and the scores are
// up to date. The trigger times are refreshed before the scheduling is asked for.
void EngagementService::OnSessionEnd(UserEngagementProfile& ended) {
  if (debugMode) base::log::Info("[EngagementService] Session closed; saving the profile");
  repository->Save(ended);
  UpdateNotificationData();
  ScheduleNotification();
}

void EngagementService::UpdateNotificationData() {
  // The spin may have come due while the player was on another screen, after the button last set it.
  if (const auto& spin = SpinWheelButton::Instance) spin->UpdateSpinWheelTimeIntoNotif();
  if (const auto bags = HomeScreen::BagsManager::Instance()) {
    using platform::NotificationTypeEnum;
    auto& triggers = platform::Get<platform::LocalNotifications>();
    // What the row announced earlier may be over: it says again what is due, or nothing.
    triggers.ClearNotificationTrigger(NotificationTypeEnum::Bag_available);
    triggers.ClearNotificationTrigger(NotificationTypeEnum::Bag_forgot_to_unlock);
    // Both bag triggers have been cleared by now and at most one is set again. The cast requires
    // the bags' type numbers to agree with NotificationTypeEnum.
    if (const auto due = bags->UpdateNotificationForBags())
      triggers.UpdateNotificationTriggerTime(static_cast<NotificationTypeEnum>(due->type), due->time);
  }
}

void EngagementService::ScheduleNotification() {
  GameNotifications::ExternalNotificationManager::Instance()->ScheduleAllLocalNotifications();
}

std::vector<int> EngagementService::GetBestEngagementHours() const {
  return profile ? profile->bestHours : std::vector<int>{};
}

// Gives -1 when there is no hour to name. A new profile already holds three zeros, so before any
// session has closed the answer is hour 0, not -1.
int EngagementService::GetBestEngagementHour() const {
  const auto hours = GetBestEngagementHours();
  return hours.empty() ? -1 : hours.front();
}

float EngagementService::GetEngagementScoreForHour(int hour) const {
  // An hour outside 0 to 23 scores 0 and never reaches the list as an index.
  if (!profile || hour < 0 || hour >= kHoursPerDay) return 0;
  return profile->hourlyAverageScore[hour];
}

int EngagementService::GetOptimalNotificationHour(int hoursFromNow) const {
  // With no profile to learn from, this is the present local hour, whatever hoursFromNow says.
  if (!profile) return LocalHour(engine::Now());
  return calculator->GetOptimalNotificationHour(*profile, hoursFromNow, engine::Now());
}

std::optional<EngagementPrediction> EngagementService::GetEngagementPrediction(int hour) const {
  if (!profile) return std::nullopt;
  return calculator->GetEngagementPrediction(*profile, hour);
}

int EngagementService::GetTotalDaysTracked() const { return profile ? profile->totalDaysTracked : 0; }

void EngagementService::ClearAllData() {
  // Closing a session saves the profile, so this must come before the repository is cleared; the
  // other way round, that save would put the old data back.
  if (sessionTracker) sessionTracker->EndSession();
  repository->Clear();
  *profile = {};
  // The profile was emptied in place, so references to it still hold. A new tracker is needed to
  // drop the remembered date, and also a session that a showing ad had only paused.
  MakeTracker();
}

}  // namespace Brellix::Engagement::Services

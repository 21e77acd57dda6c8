/*
 * Follows one session at a time and writes its results into the profile's entry for the day and
 * hour. StartSession leads, after a wait, to OpenAfterTheWait, which opens a session, resumes a
 * paused one or leaves an active one alone. EndSession either marks a pause for an ad or lets
 * Finalise compute the scores and hand the profile to the callback. The day's entry is looked up
 * by todayDate at each use.
 */
#include "identity/engagement/session_tracker.h"

#include <algorithm>

#include "base/log.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace Brellix::Engagement::Services {

SessionTracker::SessionTracker(UserEngagementProfile& profile, const IEngagementCalculator& calculator,
                               SessionEnd onSessionEnd, std::function<bool()> isFullScreenAdShowing)
    : profile(profile),
      calculator(calculator),
      onSessionEnd(std::move(onSessionEnd)),
      isFullScreenAdShowing(std::move(isFullScreenAdShowing)) {}

void SessionTracker::StartSession() {
  // What to do is decided after the wait, from the state at that moment, so two quick calls open
  // one session and the second finds it active.
  engine::After(this, 1, [this] { OpenAfterTheWait(); });
}

void SessionTracker::OpenAfterTheWait() {
  if (!currentSession) {
    const base::TimePoint now = engine::Now();
    currentSession = SessionData{.startTime = now};
    PrepareTodayData(now);
    base::log::Info("[Application state] Session started");
  } else if (pausedForAd) {
    base::log::Info("[Application state] Resuming session after {}s ad pause",
                    engine::RealTime() - pauseStartTime);
    // The session keeps its first startTime and its actions, and sessionCount does not rise again.
    pausedForAd = false;
  } else {
    base::log::Info("[Application state] Session already active, not starting a new one");
  }
}

void SessionTracker::PrepareTodayData(base::TimePoint now) {
  // Set before the lookup, since TodayData searches by this date.
  todayDate = LocalDate(now);
  if (!TodayData()) {
    profile.dailyData.push_back(DailyEngagementData::ForDate(*todayDate));
    CleanOldData();
  }
  // Looked up afresh because adding and sorting may have moved the entries. It can be missing: if
  // the clock was set back to before all thirty kept days, the cleaning has just dropped the new
  // entry as the oldest.
  if (DailyEngagementData* today = TodayData()) today->hourlyData[LocalHour(now)].sessionCount += 1;
}

DailyEngagementData* SessionTracker::TodayData() {
  if (!todayDate) return nullptr;
  const auto day = std::find_if(profile.dailyData.begin(), profile.dailyData.end(),
                                [&](const DailyEngagementData& it) { return it.date == *todayDate; });
  return day == profile.dailyData.end() ? nullptr : &*day;
}

// Sorts newest first and cuts the tail, so of 31 days the oldest goes. Comparing the dates as text
// works because the year comes first and the parts are zero-padded: "2024-10-01" is greater than
// "2024-09-30".
void SessionTracker::CleanOldData() {
  if (profile.dailyData.size() <= kDaysKept) return;
  std::stable_sort(
      profile.dailyData.begin(), profile.dailyData.end(),
      [](const DailyEngagementData& a, const DailyEngagementData& b) { return a.date > b.date; });
  profile.dailyData.resize(kDaysKept);
}

void SessionTracker::EndSession() {
  bool adShowing = false;
  // An ad check that throws counts as no ad, so the session closes and is not left paused.
  try {
    adShowing = isFullScreenAdShowing && isFullScreenAdShowing();
  } catch (const std::exception&) {
    adShowing = false;
  }
  base::log::Info(
      "[Application state] EndSession called. IsAdShowing: {}, IsSessionActive: {}, PausedForAd: {}",
      adShowing, IsSessionActive(), pausedForAd);
  if (adShowing) {
    if (currentSession) {
      pausedForAd = true;
      pauseStartTime = engine::RealTime();
      base::log::Info("[Application state] Pausing session for ad");
    }
    // Returning here keeps currentSession in place, and pausedForAd tells the next start to resume
    // it.
    return;
  }
  // Finalise dereferences both the session and the day's entry, so both must exist.
  if (currentSession && TodayData()) {
    Finalise();
    base::log::Info("[Application state] Session ended");
  }
}

void SessionTracker::TrackAction(const std::string& actionType, float weight) {
  if (!currentSession) return;
  const base::TimePoint now = engine::Now();
  currentSession->actionCount += 1;
  currentSession->actions.push_back({actionType, weight, now});
  if (DailyEngagementData* today = TodayData()) {
    HourlyEngagement& bucket = today->hourlyData[LocalHour(now)];
    bucket.totalActions += 1;
    bucket.totalWeightedActions += weight;
  }
}

void SessionTracker::Finalise() {
  SessionData& session = *currentSession;
  session.endTime = engine::Now();
  session.duration = static_cast<float>(base::SecondsBetween(session.startTime, session.endTime) / 60);
  float weights = 0;
  for (const UserAction& action : session.actions) weights += action.weight;

  // The whole session goes to the hour in which it began: one from 13:50 to 14:20 adds its 30
  // minutes to hour 13. A session that runs past midnight likewise stays with the day it was
  // opened on.
  HourlyEngagement& bucket = TodayData()->hourlyData[LocalHour(session.startTime)];
  bucket.totalActions += session.actionCount;
  bucket.totalPlayTime += session.duration;
  bucket.totalWeightedActions += weights;
  // Replaced, not added to: the score is worked out from the hour's running totals over all its
  // sessions, so it must follow the additions above.
  bucket.engagementScore = calculator.CalculateWeightedEngagementScore(
      bucket.sessionCount, bucket.totalPlayTime, bucket.totalActions, bucket.totalWeightedActions);

  profile.lastUpdateTime = LocalDateTime(session.endTime);
  // Needs the new engagementScore in place, and must be done before the callback receives the
  // profile.
  calculator.CalculateBestEngagementHours(profile);
  // Cleared before the callback, so that a handler sees no active session and a nested EndSession
  // finds nothing to close.
  currentSession.reset();
  pausedForAd = false;
  if (onSessionEnd) onSessionEnd(profile);
}

}  // namespace Brellix::Engagement::Services

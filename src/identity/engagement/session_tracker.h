#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/ref.h"
#include "identity/engagement/engagement_calculator.h"

namespace Brellix::Engagement::Services {

class ISessionTracker {
 public:
  virtual ~ISessionTracker() = default;
  virtual void StartSession() = 0;
  virtual void EndSession() = 0;
  virtual void TrackAction(const std::string& actionType, float weight) = 0;
  virtual const std::optional<SessionData>& GetCurrentSession() const = 0;
  virtual bool IsSessionActive() const = 0;
};

// Opens a session a second after focus comes, closes it when focus goes, and folds it into the hour of
// its start. A full-screen ad only pauses it: the ad's time counts as play.
class SessionTracker final : public ISessionTracker, public base::Tracked {
 public:
  using SessionEnd = std::function<void(UserEngagementProfile&)>;

  SessionTracker(UserEngagementProfile& profile, const IEngagementCalculator& calculator,
                 SessionEnd onSessionEnd, std::function<bool()> isFullScreenAdShowing);

  void StartSession() override;
  void EndSession() override;
  void TrackAction(const std::string& actionType, float weight) override;
  const std::optional<SessionData>& GetCurrentSession() const override { return currentSession; }
  bool IsSessionActive() const override { return currentSession.has_value(); }

  bool IsPausedForAd() const { return pausedForAd; }

 private:
  void OpenAfterTheWait();
  void PrepareTodayData(base::TimePoint now);
  // Held by date: cleaning sorts the days, so no reference into the list lasts.
  DailyEngagementData* TodayData();
  void CleanOldData();
  void Finalise();

  UserEngagementProfile& profile;
  const IEngagementCalculator& calculator;
  SessionEnd onSessionEnd;
  std::function<bool()> isFullScreenAdShowing;
  std::optional<SessionData> currentSession;
  std::optional<std::string> todayDate;
  bool pausedForAd = false;
  double pauseStartTime = 0;
};

}  // namespace Brellix::Engagement::Services

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/singleton.h"
#include "identity/engagement/engagement_repository.h"
#include "identity/engagement/session_tracker.h"

namespace Brellix::Engagement::Services {

class IEngagementService {
 public:
  virtual ~IEngagementService() = default;
  virtual void TrackAction(const std::string& actionType, float weight) = 0;
  virtual std::vector<int> GetBestEngagementHours() const = 0;
  virtual int GetBestEngagementHour() const = 0;
  virtual float GetEngagementScoreForHour(int hour) const = 0;
  virtual int GetOptimalNotificationHour(int hoursFromNow) const = 0;
  virtual std::optional<EngagementPrediction> GetEngagementPrediction(int hour) const = 0;
  virtual int GetTotalDaysTracked() const = 0;
};

// Measures the player's sessions from the focus that the engine reports, and, each time one closes, stores
// the profile, refreshes the bag and spin notification times and schedules every local notification. It
// lives in the first scene, so that no focus change goes unseen.
class EngagementService : public Singleton<EngagementService>, public IEngagementService {
 public:
  void TrackAction(const std::string& actionType, float weight) override;
  // A known action, at its own weight.
  void OnEngagementAction(const std::string& actionType);
  void OnPurchaseMade(float amount);

  std::vector<int> GetBestEngagementHours() const override;
  int GetBestEngagementHour() const override;
  float GetEngagementScoreForHour(int hour) const override;
  int GetOptimalNotificationHour(int hoursFromNow) const override;
  std::optional<EngagementPrediction> GetEngagementPrediction(int hour) const override;
  int GetTotalDaysTracked() const override;

  void ClearAllData();

  const UserEngagementProfile& Profile() const { return *profile; }
  const SessionTracker& Tracker() const { return *sessionTracker; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

  void OnSessionEnd(UserEngagementProfile& ended);
  static void UpdateNotificationData();
  static void ScheduleNotification();
  void MakeTracker();

  EngagementScoreConfig scoreConfig;
  bool debugMode = Field("debugMode").Or(false);
  std::unique_ptr<Data::IEngagementRepository> repository;
  std::unique_ptr<IEngagementCalculator> calculator;
  std::unique_ptr<UserEngagementProfile> profile;
  std::unique_ptr<SessionTracker> sessionTracker;
};

}  // namespace Brellix::Engagement::Services

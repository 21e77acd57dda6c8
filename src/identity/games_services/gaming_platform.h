#pragma once

#include "base/clock.h"
#include "engine/behaviour.h"
#include "identity/games_services/gpgs_platform_service.h"

namespace Brellix::SignInServices {

// Holds the games services for the whole run, and counts how long the game has been in the foreground.
class GamingPlatform final : public engine::Behaviour {
 public:
  static constexpr char defaultSlot[] = "player_save.json";
  static inline engine::Ref<GamingPlatform> Instance;

  // Makes the instance, unless there is one.
  static void Bootstrap();

  IAuthService& Auth() { return service; }
  IAchievementsService& Achievements() { return service; }
  ILeaderboardsService& Leaderboards() { return service; }
  ICloudSaveService& CloudSave() { return service; }

  // Up to the last pause.
  std::chrono::milliseconds GetPlayedTime() const { return accumulatedPlaytime; }

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override { OnPause(true); }

  GpgsPlatformService service;
  std::optional<base::TimePoint> sessionStartUtc;  // Absent in the background.
  std::chrono::milliseconds accumulatedPlaytime{0};
};

}  // namespace Brellix::SignInServices

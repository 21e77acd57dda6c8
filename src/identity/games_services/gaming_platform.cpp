/*
 * Creates the one object that carries the games services across scenes, and adds up the time
 * between each resume and the next pause.
 */
#include "identity/games_services/gaming_platform.h"

#include "engine/scenes.h"

namespace Brellix::SignInServices {

void GamingPlatform::Bootstrap() {
  if (!Instance) engine::CreateObject("GamingPlatform").Add<GamingPlatform>();
}

void GamingPlatform::OnCreate() {
  if (Instance) return GetObject().Destroy();
  Instance = this;
  engine::KeepAcrossScenes(GetObject());
  service.Initialize();
  sessionStartUtc = engine::Now();
}

void GamingPlatform::OnPause(bool paused) {
  if (!paused) {
    sessionStartUtc = engine::Now();
  } else if (const auto start = std::exchange(sessionStartUtc, std::nullopt)) {
    // The exchange takes the start and leaves none, so quitting while already paused adds nothing
    // a second time.
    accumulatedPlaytime += engine::Now() - *start;
  }
}

}  // namespace Brellix::SignInServices

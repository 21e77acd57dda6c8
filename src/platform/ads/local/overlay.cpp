/*
 * Puts templates over the game, and stops and restores its time and focus.
 */
#include "platform/ads/local/overlay.h"

#include "engine/application.h"
#include "engine/assets/templates.h"
#include "engine/scenes.h"
#include "engine/time.h"

namespace platform {

engine::Object ShowOverlay(std::string_view templateKey) {
  const engine::Object overlay = engine::Instantiate(templateKey);
  engine::KeepAcrossScenes(overlay);
  return overlay;
}

// Begin and End must come in pairs: a second Begin would save a speed of 0, and End would then
// leave the game still.
void GameSuspension::Begin() {
  timeScale = engine::TimeScale();
  engine::SetTimeScale(0);
  engine::SetFocused(false);
}

void GameSuspension::End() {
  // Unless the game has chosen another speed in the meantime.
  if (engine::TimeScale() == 0) engine::SetTimeScale(timeScale);
  engine::SetFocused(true);
}

}  // namespace platform

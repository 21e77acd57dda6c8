/*
 * Checks session counting in a running scene and the memory bounds of the quality levels.
 */
#include <gtest/gtest.h>

#include "core/services/quality_manager.h"
#include "engine/preferences.h"
#include "support/game/game_driver.h"

namespace {

TEST(RuntimeServices, CountTheSessionAndPickTheQualityByMemory) {
  GameDriver game({.scene = "services"});
  // The count rises after the driver is built, so the 4 becomes 5.
  engine::prefs::SetInt("session_count", 4);
  game.Wait(0.1f);
  EXPECT_EQ(engine::prefs::GetInt("session_count"), 5);

  for (const auto& [megabytes, level] : {std::pair{3072.0f, 0}, {3073, 1}, {4095, 1}, {4096, 2}}) {
    EXPECT_EQ(engine::Find<QualityManager>()->LevelFor(megabytes), level) << megabytes;
  }
}

}  // namespace

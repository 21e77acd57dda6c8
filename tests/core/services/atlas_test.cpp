/*
 * Runs the "services" scene to check that its images get atlas sprites, with a slice border of 12
 * on the plain one and 0 on the filled one.
 */
#include <gtest/gtest.h>

#include "core/services/atlas_manager.h"
#include "engine/canvas/widgets.h"
#include "support/game/game_driver.h"
#include "support/log_capture.h"

namespace {

TEST(Atlases, GiveImagesTheirPictureAndSliceOnlyPlainOnes) {
  GameDriver game({.scene = "services"});
  const auto plain = game.WaitFor("plain").As<engine::Image>();
  EXPECT_TRUE(plain.GetPicture());
  EXPECT_EQ(plain.GetPicture(), AtlasManager::GetHomeSprite("left_bottom_button"));
  EXPECT_EQ(plain.Property("slice").As<float>(), 12);
  EXPECT_EQ(game.Find("filled").Property("slice").As<float>(), 0);

  const LogCapture log;
  EXPECT_FALSE(SpriteAtlasManager::Instance()->GetSprite("Home", "../../logo"));
  EXPECT_FALSE(SpriteAtlasManager::Instance()->GetSprite("Away", "left_bottom_button"));
  // Both lookups fail, but only the unknown atlas logs this message.
  EXPECT_EQ(log.Count("Sprite atlas not found"), 1);
}

}  // namespace

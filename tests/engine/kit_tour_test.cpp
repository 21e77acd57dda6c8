/*
 * Opens the kit_gallery scene, expects something tappable and takes a screenshot.
 */
#include <gtest/gtest.h>

#include "support/game/game_driver.h"

TEST(KitTour, Gallery) {
  GameDriver game({.scene = "kit_gallery"});
  game.Wait(0.5f);
  EXPECT_FALSE(game.TappablePoints().empty());
  game.Screenshot("kit_gallery");
}

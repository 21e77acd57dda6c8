#include "support/game/shop_flows.h"

#include <gtest/gtest.h>

#include "engine/canvas/screen.h"

void ScrollShopTo(GameDriver& game, std::string_view offer) {
  for (int swipe = 0; swipe < 16 && !game.CanTap(offer); ++swipe) {
    const bool passed = game.Find(offer).Position().y > engine::CanvasSize().y / 2;
    if (passed) {
      game.Swipe({{0.5f, 0.6f}, {0.5f, 0.5f}}, 0.4f);
    } else {
      game.Swipe({{0.5f, 0.3f}, {0.5f, 0.6f}}, 0.4f);
    }
    game.Wait(0.6f);
  }
  ASSERT_TRUE(game.CanTap(offer)) << offer;
}

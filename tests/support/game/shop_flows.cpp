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
    // A flick runs on after the finger: an offer that it carries past the list's edge would take the tap
    // meant for it as one that stops the list.
    Vec2 was;
    do {
      was = game.Find(offer).Position();
      game.Wait(0.2f);
    } while (game.Find(offer).Position() != was);
  }
  ASSERT_TRUE(game.CanTap(offer)) << offer;
}

#include "support/game/customise_flows.h"

#include "engine/canvas/screen.h"

void BringIntoView(GameDriver& game, std::string_view tile) {
  game.WaitFor(tile);
  for (int swipe = 0; swipe < 12 && !game.CanTap(tile); ++swipe) {
    const engine::Widget row = game.WaitFor("outfitRow");
    const Vec2 middle = row.Position() / engine::CanvasSize();
    // Towards the tile: a finger moving left brings in the tiles on the right.
    const float towards = game.Find(tile).Position().x > row.Position().x ? -1.0f : 1.0f;
    game.Swipe({middle, middle + Vec2(0.25f * towards, 0)}, 0.3f);
    game.Wait(1);
  }
}

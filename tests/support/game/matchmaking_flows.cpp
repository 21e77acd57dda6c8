/*
 * Leads from home into a match through the tier screen, the mode panel and the search. EnterMatch
 * runs the steps in the order they need, each waiting for the widgets that it is about to use.
 */
#include "support/game/matchmaking_flows.h"

#include <fmt/format.h>

#include "core/scenes/game_scene_manager.h"
#include "engine/canvas/screen.h"
#include "engine/scenes.h"

void OpenTiers(GameDriver& game) {
  if (!game.IsShown("tierScreen")) game.Tap("homeScreen/playButton");
  game.WaitFor("tier1");
  game.Wait(0.5f);
}

void ChooseMode(GameDriver& game, GameModes mode) {
  if (mode == GameModes::CLASSIC && !game.IsShown("gameModeButton")) return;
  game.Tap("gameModeButton");
  game.WaitFor("gameModePanel");
  game.Wait(0.6f);
  const auto setTick = [&](int card, bool ticked) {
    if (game.IsShown(fmt::format("mode{}/tick", card)) != ticked)
      game.Tap(fmt::format("mode{}/checkButton", card));
  };
  const int wanted = static_cast<int>(mode);
  // The wanted mode is ticked before the others are cleared, so the panel never passes through a
  // state with none ticked.
  setTick(wanted, true);
  for (int other = 0; other < kGameModeCount; ++other) {
    if (other != wanted) setTick(other, false);
  }
  game.Tap("gameModePanel/backButton");
  game.WaitUntilGone("gameModePanel");
}

void SwipeToTier(GameDriver& game, int tier) {
  const engine::Widget card = game.WaitFor(fmt::format("tier{}", tier));
  // Reads the card's position afresh at each call, as every swipe moves it. 0 is the middle,
  // negative is left.
  const auto offCentre = [&] { return card.Position().x / engine::CanvasSize().x - 0.5f; };
  for (int swipes = 0; swipes < 4 && std::abs(offCentre()) > 0.1f; ++swipes) {
    // A card at 0.9 of the width is 0.4 off centre, so the finger goes from 0.78 to 0.22 and pulls
    // it left.
    const float reach = std::copysign(0.28f, offCentre());
    game.Swipe({{0.5f + reach, 0.6f}, {0.5f - reach, 0.6f}}, 0.4f);
    game.Wait(0.5f);
  }
}

void StartSearch(GameDriver& game, int tier) {
  SwipeToTier(game, tier);
  game.Tap(fmt::format("tier{}/enterButton", tier));
  game.WaitFor("searchCountdown");
}

void WaitForMatch(GameDriver& game) {
  using Scenes = GameSceneManager::Scenes;
  game.WaitUntil([] { return engine::IsSceneLoaded(GameSceneManager::NameOf(Scenes::GAME_PLAY)); }, 30);
}

void EnterMatch(GameDriver& game, int tier, GameModes mode) {
  OpenTiers(game);
  ChooseMode(game, mode);
  StartSearch(game, tier);
  WaitForMatch(game);
}

/*
 * Takes a finished match through its result screen; both longer ways wait for it first, then clear
 * any level-up.
 */
#include "support/game/result_flows.h"

#include "support/game/login_flows.h"

namespace {

void CollectLevelUp(GameDriver& game) {
  // Asked once without waiting, so a result without a level-up passes straight on.
  if (!game.IsShown("levelUp")) return;
  game.Tap("levelUp/collectButton");
  game.WaitUntilGone("levelUp");
}

}  // namespace

void WaitForResult(GameDriver& game) {
  game.WaitFor("resultScreen", 30);
  game.Frames(2);
}

void WatchRewards(GameDriver& game) {
  WaitForResult(game);
  CollectLevelUp(game);
  game.WaitFor("bonusGauge");
  game.Wait(2.5f);
}

void GoHomeFromResult(GameDriver& game) {
  WaitForResult(game);
  CollectLevelUp(game);
  game.Tap("resultScreen/homeButton");
  game.WaitUntilGone("resultScreen");
  WaitForHome(game);
}

/*
 * Buys two offers over TCP, then reads them back twice: in a new game joined to a restarted
 * server, and straight from the server's stored data. Both runs use the same two folders, which
 * carry the player across.
 */
#include <gtest/gtest.h>

#include "core/session/data_manager.h"
#include "support/game/driven_server.h"
#include "support/game/login_flows.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace {

namespace UIData = DataManager::UIData;

// Waits the popup out, so that the next offer's tap does not land on it.
void Buy(GameDriver& game, std::string_view offer) {
  game.Tap(fmt::format("shopScreen/{}", offer));
  game.Tap("purchasePopUp/buyButton");
  game.WaitUntilGone("purchasePopUp");
}

// A coin pack and a special shot bought against the server program are still there, and nothing more, when
// both the game and the server have started again.
TEST(ShopOverTcp, PurchasesOutliveARestartOfGameAndServer) {
  const TemporaryFolder data, serverData;
  const server::Player newcomer =
      base::LoadRecord<server::Player>(server::Config().contentFolder / "new_player.json");
  const std::string id =
      ReachHomeAsNewPlayerOverTcp(data.Path(), serverData.Path(), "Marta", [](GameDriver& game) {
        game.Tap("tabShop");
        game.WaitFor("shopScreen/coins_1000");
        Buy(game, "coins_1000");
        Buy(game, "rabona");
        // Gives the last purchase time to reach the server before this run ends.
        game.Wait(1);
      });
  {
    // The scope ends this server before another opens the same folder below.
    const ServerProcess server(serverData.Path());
    RunInOwnProcess([&] {
      GameDriver game({.dataFolder = data.Path(), .serverAddress = server.Address()});
      WaitForHome(game);
      EXPECT_EQ(UIData::playerDetails.cash, newcomer.profile.cash - 10 - 12);
      EXPECT_EQ(UIData::playerDetails.currentCoins, newcomer.profile.currentCoins + 1000);
      // Bought coins raise the balance but not the total.
      EXPECT_EQ(UIData::playerDetails.totalCoins, newcomer.profile.totalCoins);
    });
  }
  const base::ManualClock clock;
  DrivenServer stored(clock, serverData.Path(), 1);
  const auto player = stored->FindPlayer(id);
  ASSERT_TRUE(player);
  auto consumables = newcomer.consumables;
  // Comparing the whole list also shows that no other count moved.
  consumables[2] += 5;
  EXPECT_EQ(player->consumables, consumables);
  EXPECT_EQ(player->profile.cash, newcomer.profile.cash - 22);
}

}  // namespace

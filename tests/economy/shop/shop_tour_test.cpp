/*
 * Walks one player through the shop in a given language and takes screenshots along the way. The
 * catalogue first passes through its states: cleared, updated with an empty list, then requested
 * from the server. A purchase, a shortage of gems and the lower shelves follow, and last comes a
 * shortage of coins on entering a tier. The steps share one game and its balances, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "net/requests/request_handler_manager.h"
#include "net/requests/shop_util.h"
#include "support/game/home_fixture.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/shop_flows.h"
#include "support/game/tour_languages.h"

namespace {

class ShopTour : public testing::TestWithParam<std::string> {
 protected:
  // Shoot("loading") under "de" takes "shop_loading_de", so the languages do not overwrite each
  // other's pictures.
  void Shoot(const std::string& name) { game.Screenshot("shop_" + name + "_" + GetParam()); }

  GameDriver game;
};

TEST_P(ShopTour, TheShelvesAPurchaseAndBothShortages) {
  engine::prefs::SetString("SelectedLanguage", GetParam());
  ReachHome(game, [](server::Player& player) {
    player.profile.isAdDisabled = true;
    // The balances must stay too low for coins_5500 and for entering tier 2, since the test waits
    // for a shortage after both.
    player.profile.cash = 30;
    player.profile.currentCoins = 999;
  });
  // Before the catalogue, and with nothing in it.
  DataManager::UIData::shopObjectList.clear();
  game.Tap("tabShop");
  game.Wait(0.8f);
  Shoot("loading");
  // An empty list is a valid update, which takes the screen from loading to empty.
  ASSERT_TRUE(ShopUtil::UpdateShopData("[]"));
  game.Wait(0.3f);
  Shoot("empty");
  RequestHandlerManager::SendRequest(NetworkConstants::READ_SHOP_DETAILS);
  game.WaitFor("shopScreen/coins_1000");
  game.Wait(0.8f);
  Shoot("shelves");

  game.Tap("shopScreen/rabona");
  game.Wait(0.6f);
  Shoot("purchase_consumable");
  game.Tap("purchasePopUp/buyButton");
  game.Wait(0.3f);
  Shoot("bought");
  game.Wait(1.5f);

  game.Tap("shopScreen/coins_5500");
  game.Wait(0.6f);
  Shoot("purchase_coins");
  game.Tap("purchasePopUp/buyButton");
  game.WaitFor("shortageText");
  game.Wait(0.6f);
  Shoot("short_of_gems");
  game.Tap("notEnoughMoneyPopUp/closeButton");
  game.WaitUntilGone("notEnoughMoneyPopUp");
  game.Wait(0.5f);

  game.Swipe({{0.5f, 0.3f}, {0.5f, 0.75f}}, 0.6f);
  game.Wait(1);
  Shoot("shelves_scrolled");
  ScrollShopTo(game, "shopScreen/777g1galaxy6d4j");
  game.Wait(0.6f);
  Shoot("outfits_and_balls");
  ScrollShopTo(game, "shopScreen/104goldensash");
  game.Tap("shopScreen/104goldensash");
  game.Wait(0.6f);
  Shoot("purchase_outfit");
  game.Tap("purchasePopUp/closeButton");
  game.WaitUntilGone("purchasePopUp");
  ScrollShopTo(game, "shopScreen/777g1galaxy6d4j");
  game.Tap("shopScreen/777g1galaxy6d4j");
  game.Wait(0.6f);
  Shoot("purchase_ball");
  game.Tap("purchasePopUp/closeButton");
  game.WaitUntilGone("purchasePopUp");
  game.Tap("tabHome");
  game.WaitFor("homeScreen");

  OpenTiers(game);
  SwipeToTier(game, 2);
  // Holding replies back lets the shot at half a second show the pop-up before its deals arrive.
  game.Server().DelayReplies(2);
  game.Tap("tier2/enterButton");
  game.Wait(0.5f);
  Shoot("deals_loading");
  game.Server().DelayReplies(0);
  game.WaitFor("notEnoughMoneyPopUp/deals/coins_1000");
  game.Wait(0.6f);
  Shoot("short_of_coins");
}

INSTANTIATE_TEST_SUITE_P(In, ShopTour, testing::ValuesIn(TourLanguages({"en", "de", "zh-Hans"})));

}  // namespace

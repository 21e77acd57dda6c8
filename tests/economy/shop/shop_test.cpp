#include <gmock/gmock.h>

#include <functional>

#include "core/records/ownership.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_transaction_handler.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/screen.h"
#include "engine/field.h"
#include "net/requests/shop_util.h"
#include "support/game/customise_flows.h"
#include "support/game/home_fixture.h"
#include "support/game/label_fit.h"
#include "support/game/logged_events.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/practice_flows.h"
#include "support/game/shop_flows.h"
#include "ui/language/current_language.h"

namespace {

namespace UIData = DataManager::UIData;
using testing::ElementsAre;
using testing::HasSubstr;

class Shop : public HomeFixture {
 protected:
  // What a card reads, with the coin and gem pictures left out.
  std::string Says(std::string_view name) {
    std::istringstream words(game.TextOf(name));
    std::string word, said;
    while (words >> word) said += (said.empty() ? "" : " ") + word;
    return said;
  }

  void Open(int gems, std::int64_t coins = 300) {
    Arrive([&](UserDetails& profile) {
      profile.cash = gems;
      profile.currentCoins = coins;
    });
    game.Tap("tabShop");
    game.WaitFor("shopScreen/coins_1000");
    game.Wait(0.4f);
  }

  // Taps an offer and its buy button twice, as a hurried finger would.
  void BuyTwice(std::string_view offer) {
    game.Tap(offer);
    game.WaitFor("purchasePopUp/buyButton");
    const Vec2 button = game.Find("purchasePopUp/buyButton").Position() / engine::CanvasSize();
    game.TapAt(button);
    game.TapAt(button);
    game.Wait(0.6f);
  }

  std::vector<std::string> Headings() {
    std::vector<std::string> headings;
    for (const std::string& text : game.VisibleTexts()) {
      if (text == "Coins" || text == "Special Shots" || text == "Boosters" || text == "Special Effects" ||
          text == "Outfits" || text == "Balls") {
        headings.push_back(text);
      }
    }
    return headings;
  }

  server::Player PlayerOnServer() { return game.Server()->FindPlayer(UIData::user_id).value(); }
};

TEST_F(Shop, ShowsEachSectionAndCardFromTheCatalogue) {
  Open(100);
  EXPECT_THAT(Headings(),
              ElementsAre("Coins", "Special Shots", "Boosters", "Special Effects", "Outfits", "Balls"));
  EXPECT_EQ(Says("shopScreen/108crimson000"), "Crimson Gloves 20");
  EXPECT_EQ(Says("shopScreen/coins_5500"), "5,500 50");
  EXPECT_EQ(Says("shopScreen/rabona"), "Rabona 12");
  EXPECT_EQ(Says("shopScreen/power_shot"), "Power Shot 8");
  // The coin and the gem are written a little smaller than their numbers.
  const auto Raw = [&](std::string_view name) { return game.Find(name).As<engine::Text>().GetText(); };
  EXPECT_EQ(Raw("shopScreen/coins_5500/amountText"), "5,500 <size=42><sprite=0></size>");
  EXPECT_EQ(Raw("shopScreen/coins_5500/priceText"), "50 <size=42><sprite=1></size>");
  EXPECT_EQ(Raw("shopScreen/rabona/priceText"), "12 <size=42><sprite=1></size>");
}

// A section's offers stand three to a row on every shape of phone, the smallest too, whose canvas is wider
// than the usual one by a width that does not divide by three. And every amount that a player must read, in
// the shop and in the card shop behind its button, is in heavy display type at a size that reads there.
TEST(ShopLayout, OffersShareARowAndTheirAmountsReadOnEveryShapeOfPhone) {
  static constexpr float kSmallestPixels = 10;
  static constexpr int kBold = 700;  // Font.Bold
  const auto ExpectReads = [](const GameDriver& game, std::string_view name, const char* size) {
    const engine::Widget label = game.Find(name);
    ASSERT_TRUE(label) << name << " at " << size;
    EXPECT_GE(label.Property("weight").As<int>(), kBold) << name << " at " << size;
    EXPECT_GE(PixelsOf(label), kSmallestPixels) << name << " at " << size;
  };
  for (const char* size : {"320x568", "390x844", "600x800"}) {
    RunInOwnProcess([&] {
      setenv("FOOTBALL_SIZE", size, 1);
      GameDriver game;
      ReachHome(game);
      game.Tap("tabShop");
      game.WaitFor("shopScreen/coins_24000");
      game.Wait(0.8f);
      const std::vector<GameDriver::Box> first = game.BoxesOf("shopScreen/coins_1000");
      ASSERT_FALSE(first.empty()) << size;
      for (const char* pack : {"shopScreen/coins_5500", "shopScreen/coins_24000"}) {
        const std::vector<GameDriver::Box> boxes = game.BoxesOf(pack);
        ASSERT_FALSE(boxes.empty()) << pack << " at " << size;
        EXPECT_NEAR(boxes.front().min.y, first.front().min.y, 0.005f) << pack << " at " << size;
      }
      for (const char* amount : {"shopScreen/coins_1000/amountText", "shopScreen/coins_1000/priceText",
                                 "shopScreen/rabona/priceText"}) {
        ExpectReads(game, amount, size);
      }

      game.Tap("shopScreen/cardShopButton");
      game.WaitFor("cardShop/gems_10");
      game.Wait(0.8f);
      for (const char* amount : {"cardShop/gems_60/valueText", "cardShop/gems_10/valueText",
                                 "cardShop/gems_10/priceText", "cardShop/skill_power/progressText"}) {
        ExpectReads(game, amount, size);
      }
      game.Tap("cardShop/gems_60/buyButton");
      game.WaitFor("uiPrompt");
      game.Wait(0.6f);
      ExpectReads(game, "uiPrompt/promptDetails", size);
    });
  }
}

// Opens the shop afresh in each language, since it words its cards as it builds them, and hands it to `look`.
void InEachLanguageInTheShop(GameDriver& game, const std::function<void(const std::string&)>& look) {
  for (const std::string& language : engine::AvailableLocales()) {
    CurrentLanguage::SetCode(language);
    game.Tap("tabHome");
    game.WaitFor("homeScreen");
    game.Tap("tabShop");
    game.WaitFor("shopScreen/coins_24000");
    game.Wait(0.8f);
    look(language);
  }
}

// On the usual phone, whose canvas gives the cards the least room, an item's name keeps near its size in
// every language: one too long for its card's line ("Багровые перчатки") takes two, where it shrank on one to
// two thirds of the size of its neighbours.
TEST(ShopLayout, ItemNamesReadInEveryLanguage) {
  static constexpr float kSmallestPixels = 13;  // Of 15.
  ReachHomeInAWindowOf("390x844", {}, [](GameDriver& game) {
    InEachLanguageInTheShop(game, [&](const std::string& language) {
      int names = 0;
      for (const engine::Widget& label : LabelsUnder(game.Find("shopScreen"))) {
        if (label.Name() != "itemName") continue;
        ++names;
        EXPECT_GE(PixelsOf(label), kSmallestPixels)
            << label.Parent().Name() << " \"" << label.As<engine::Text>().GetText() << "\" in " << language;
      }
      EXPECT_GT(names, 0) << language;
    });
  });
}

// The word on an owned item's card ("Owned", "Уже твоё") stands inside its button, clear of the rounded ends,
// in every language: shrunk to the price's box, it ran from edge to edge.
TEST(ShopLayout, AnOwnedItemsWordStandsInsideItsButtonInEveryLanguage) {
  static constexpr float kEnds = 8;  // The button's rounded ends, on each side.
  static constexpr float kSmallestSize = 14;
  const auto edit = [](server::Player& player) {
    ASSERT_TRUE(Ownership::GrantOutfitItem(player.profile, "108crimson000"));
  };
  ReachHomeInAWindowOf("390x844", edit, [&](GameDriver& game) {
    InEachLanguageInTheShop(game, [&](const std::string& language) {
      const engine::Widget word = game.Find("shopScreen/108crimson000/priceText");
      ASSERT_TRUE(word) << language;
      const std::string what = fmt::format("\"{}\" in {}", word.As<engine::Text>().GetText(), language);
      ASSERT_EQ(word.As<engine::Text>().GetText(), engine::Localise("Shop_Owned")) << what;
      const float inkWidth =
          word.Property("implicitWidth").As<float>() * word.Property("shownScale").As<float>();
      const float button = word.Parent().As<engine::Widget>().Size().x;
      EXPECT_LE(inkWidth, button - 2 * kEnds) << what;
      EXPECT_GE(FitOf(word).shownSize, kSmallestSize) << what;
    });
  });
}

TEST_F(Shop, ADoubleTapBuysACoinPackOnceOnBothSides) {
  Open(60, 300);
  BuyTwice("shopScreen/coins_5500");
  EXPECT_EQ(player.cash, 10);
  EXPECT_EQ(player.currentCoins, 5800);
  game.WaitUntil([&] { return game.Server().CountRequests("transaction_handler") == 1; });
  game.Wait(0.5f);
  EXPECT_EQ(game.Server().CountRequests("transaction_handler"), 1);
  const auto request = game.Server().Requests("transaction_handler").front();
  EXPECT_EQ(request.GetString("item_uid"), "coins_5500");
  EXPECT_EQ(request.GetInt("item_type_for_shop"), 3);
  EXPECT_EQ(request.GetInt("transaction_success_code"), 1);
  EXPECT_EQ(PlayerOnServer().profile.cash, 10);
  EXPECT_EQ(PlayerOnServer().profile.currentCoins, 5800);
  game.WaitUntil([&] { return game.TextOf("coinCounter") == "5,800"; });
  EXPECT_THAT(LoggedEvents("store_coin_gem_change"),
              ElementsAre("prev_coin=300 prev_gem=60 curr_coin=5800 curr_gem=10 level=" +
                          std::to_string(player.level)));
}

// Bought with hurried taps, an outfit item and a ball are paid once, owned on both sides, and on the
// Customise tab the shirt waits unlocked and marked new, the ball among the owned; their cards then say they
// are his.
TEST_F(Shop, AnOutfitItemAndABallBoughtAreOwnedOnTheCustomiseTab) {
  Open(100);
  ScrollShopTo(game, "shopScreen/104goldensash");
  EXPECT_EQ(Says("shopScreen/104goldensash"), "Golden Sash 30");
  BuyTwice("shopScreen/104goldensash");
  ScrollShopTo(game, "shopScreen/777m7magma5s9iu");
  EXPECT_EQ(Says("shopScreen/777m7magma5s9iu"), "Magma 60");
  BuyTwice("shopScreen/777m7magma5s9iu");
  EXPECT_EQ(player.cash, 100 - 30 - 60);
  game.WaitUntil([&] { return game.Server().CountRequests("transaction_handler") == 2; });
  game.Wait(0.5f);
  EXPECT_EQ(game.Server().CountRequests("transaction_handler"), 2);
  const UserDetails stored = PlayerOnServer().profile;
  EXPECT_EQ(stored.cash, 10);
  EXPECT_EQ(base::ToJson(stored.maleStriker), base::ToJson(player.maleStriker));
  EXPECT_EQ(base::ToJson(stored.femaleStriker), base::ToJson(player.femaleStriker));
  EXPECT_EQ(base::ToJson(stored.ballDetails), base::ToJson(player.ballDetails));
  EXPECT_EQ(stored.unexploredAssetList, player.unexploredAssetList);

  // Bought is bought: the card says so and a tap sells nothing.
  EXPECT_EQ(Says("shopScreen/777m7magma5s9iu"), "Magma Owned");
  game.Tap("shopScreen/777m7magma5s9iu");
  game.Wait(0.5f);
  EXPECT_FALSE(game.IsShown("purchasePopUp"));

  EXPECT_THAT(player.unexploredAssetList, testing::Contains("104goldensash"));
  game.Tap("tabCustomise");
  game.Tap("stylesButton");
  game.WaitFor("stylesScreen/item_104goldensash");
  EXPECT_FALSE(game.IsShown("item_104goldensash/adLayer"));
  // What is still for sale shows its price there, not an ad.
  BringIntoView(game, "item_104nightflash");
  EXPECT_TRUE(game.IsShown("item_104nightflash/priceLayer"));
  game.Tap("stylesScreen/backButton");
  // Seen now, and the server hears so.
  game.WaitUntil([&] {
    const auto unexplored = PlayerOnServer().profile.unexploredAssetList;
    return std::ranges::find(unexplored, "104goldensash") == unexplored.end();
  });
  game.Tap("displayBallCard");
  game.WaitFor("ball_777m7magma5s9iu");
  EXPECT_FALSE(game.IsShown("ball_777m7magma5s9iu/adLayer"));
  EXPECT_TRUE(game.IsShown("ball_777g1galaxy6d4j/priceLayer"));
}

TEST_F(Shop, ASpecialShotIsCountedByTheServerAndAnnounced) {
  Open(30);
  const int owned = PlayerOnServer().consumables[2];
  BuyTwice("shopScreen/rabona");
  EXPECT_EQ(player.cash, 18);
  EXPECT_EQ(player.currentCoins, 300);
  EXPECT_TRUE(game.Shows("Rabona"));
  game.WaitUntil([&] { return PlayerOnServer().consumables[2] == owned + 5; });
  EXPECT_EQ(PlayerOnServer().profile.cash, 18);
  EXPECT_THAT(LoggedEvents("shop_special_shot_event"),
              ElementsAre(R"(price=12 item=2 name="Rabona" count=5)"));
}

TEST_F(Shop, TooFewGemsShowTheGemShortageAndChargeNothing) {
  Open(49);
  BuyTwice("shopScreen/coins_5500");
  game.WaitFor("notEnoughMoneyPopUp/shortageText");
  EXPECT_EQ(game.TextOf("notEnoughMoneyPopUp/shortageText"), "Not enough gems");
  EXPECT_FALSE(game.IsShown("dealsSpinner"));
  EXPECT_TRUE(game.Find("deals").Children().empty());
  EXPECT_EQ(player.cash, 49);
  EXPECT_EQ(PlayerOnServer().profile.cash, 49);
  EXPECT_EQ(game.Server().CountRequests("secondary_deals_for_shop"), 1);
  EXPECT_EQ(game.Server().CountRequests("transaction_handler"), 0);
  EXPECT_EQ(UIData::notEnoughMoneyLocation, "shop");
  EXPECT_TRUE(UIData::isNotEnoughMoneyTransaction);

  game.PressBack();
  game.WaitUntilGone("notEnoughMoneyPopUp");
  EXPECT_TRUE(game.IsShown("shopScreen"));
  game.Tap("shopScreen/coins_1000");
  game.Tap("purchasePopUp/closeButton");
  game.WaitUntilGone("purchasePopUp");
  game.Tap("shopScreen/rabona");
  game.WaitFor("purchasePopUp");
  game.PressBack();
  game.WaitUntilGone("purchasePopUp");
  EXPECT_EQ(player.cash, 49);
  game.PressBack();
  game.WaitFor("homeScreen");
}

// Gems are not sold for gems: the deal for a shortage of them is the free reward of gems, watched for and
// paid as at home, and offered only when the server would pay it. Once taken, the next waits for a match.
TEST_F(Shop, AShortageOfGemsOffersFreeGemsWhenTheServerWouldPayThem) {
  Arrive([](UserDetails& profile) {
    profile.cash = 4;
    profile.level = 2;
    profile.totalMatchPlayed = 3;
  });
  game.Tap("tabShop");
  game.WaitFor("shopScreen/coins_5500");
  game.Wait(0.4f);
  const auto ShortOfGems = [&] {
    game.Tap("shopScreen/coins_5500");
    game.Tap("purchasePopUp/buyButton");
    game.WaitFor("notEnoughMoneyPopUp/shortageHint");
    game.Wait(0.3f);
  };
  ShortOfGems();
  ASSERT_TRUE(game.IsShown("notEnoughMoneyPopUp/freeGemsButton"));
  EXPECT_EQ(Says("freeGemsButton"), "Free 12");
  game.Tap("notEnoughMoneyPopUp/freeGemsButton");
  game.WaitUntilGone("notEnoughMoneyPopUp");
  game.WaitFor("rewardPopup/rewardButton");
  game.Wait(0.8f);
  game.Tap("rewardPopup/rewardButton");
  WatchRewardedAd(game);
  game.WaitUntilGone("rewardPopup");
  game.Wait(1);
  EXPECT_EQ(player.cash, 16);
  EXPECT_EQ(PlayerOnServer().profile.cash, 16);
  EXPECT_EQ(game.Server().CountRequests("cFreeR"), 1);

  ShortOfGems();
  EXPECT_FALSE(game.IsShown("freeGemsButton"));
  EXPECT_EQ(game.TextOf("shortageHint"), engine::Localise("Not_enough_gems_hint"));
}

// A kind without a card, and a section that mixes kinds, once took another kind's card.
TEST_F(Shop, EachCardFollowsItsOwnOfferAndKindsWithoutACardAreLeftOut) {
  Open(100);
  game.Server().Push(
      "read_shop_details",
      {{"ack_message", 200}, {"shopDetails", R"([[{"itemType":4,"itemId":"gem_pack","count":50,"price":1}],
                          [{"itemType":0,"itemId":"rabona","itemName":"Rabona","imageId":"rabona","count":5,"price":12},
                           {"itemType":4,"itemId":"gem_crate","count":500,"price":9},
                           {"itemType":3,"itemId":"coins_1000","imageId":"coins_1","count":1000,"price":10}]])"}});
  game.Wait(0.5f);
  EXPECT_FALSE(game.IsShown("gem_pack") || game.IsShown("gem_crate"));
  EXPECT_THAT(Headings(), ElementsAre("Special Shots"));
  EXPECT_EQ(Says("shopScreen/rabona"), "Rabona 12");
  EXPECT_EQ(Says("shopScreen/coins_1000"), "1,000 10");
  EXPECT_TRUE(game.IsShown("shopScreen/coins_1000/packFace"));
  EXPECT_TRUE(game.IsShown("shopScreen/rabona/shotFace"));
}

TEST_F(Shop, WaitsForTheCatalogueAndSaysWhenItHoldsNothing) {
  Arrive();
  UIData::shopObjectList.clear();
  game.Tap("tabShop");
  game.WaitFor("shopScreen");
  game.Wait(0.5f);
  EXPECT_TRUE(game.Find("shopList").Property("loading").As<bool>());
  ASSERT_TRUE(ShopUtil::UpdateShopData(R"([[{"itemType":4,"itemId":"gem_pack","count":50,"price":1}]])"));
  game.Wait(0.3f);
  EXPECT_FALSE(game.Find("shopList").Property("loading").As<bool>());
  EXPECT_TRUE(game.Shows("The shelves are empty right now. Come back after your next match."));
}

// A reply without coin offers once left the popup spinning.
TEST_F(Shop, AnyDealsReplyEndsTheWaitAndNamesWhatIsShort) {
  Open(100);
  const struct {
    int currency;
    const char* deals;
    const char* says;
    std::size_t cards;
  } cases[] = {{3, "[]", "Not enough coins", 0},
               {3, R"([{"itemType":0,"itemId":"rabona","count":5,"price":12}])", "Not enough coins", 0},
               {3, R"([{"itemType":3,"itemId":"coins_1000","imageId":"coins_1","count":1000,"price":10}])",
                "Not enough coins", 1},
               {4, "[]", "Not enough gems", 0}};
  for (const auto& [currency, deals, says, cards] : cases) {
    SCOPED_TRACE(deals);
    UIData::currentCurrencyUsedType = currency;
    ShopTransactionHandler::ShowNotEnoughMoneyPopUp();
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsShown("dealsSpinner"));
    EXPECT_FALSE(game.IsShown("shortageText"));
    game.Server().Push("secondary_deals_for_less_currency",
                       {{"ack_message", 200}, {"secondary_deals", deals}});
    game.Wait(0.3f);
    EXPECT_FALSE(game.IsShown("dealsSpinner"));
    EXPECT_EQ(game.TextOf("shortageText"), says);
    EXPECT_EQ(game.Find("deals").Children().size(), cards);
    EXPECT_EQ(game.IsShown("shortageHint"), cards == 0);
    game.Tap("notEnoughMoneyPopUp/closeButton");
    game.WaitUntilGone("notEnoughMoneyPopUp");
  }
}

TEST_F(Shop, TheTiersShortageOffersCoinPacksThatCloseItWhenBought) {
  Arrive([](UserDetails& profile) {
    profile.currentCoins = 999;
    profile.cash = 80;
  });
  OpenTiers(game);
  SwipeToTier(game, 2);
  game.Tap("tier2/enterButton");
  game.WaitFor("notEnoughMoneyPopUp/deals/coins_1000");
  EXPECT_EQ(game.TextOf("notEnoughMoneyPopUp/shortageText"), "Not enough coins");
  EXPECT_EQ(game.Find("deals").Children().size(), 3u);
  EXPECT_EQ(game.Server().Requests("secondary_deals_for_less_currency").at(0).GetInt("item_type_for_shop"),
            3);
  EXPECT_EQ(player.currentCoins, 999);

  BuyTwice("notEnoughMoneyPopUp/deals/coins_1000");
  game.WaitUntilGone("notEnoughMoneyPopUp");
  EXPECT_EQ(player.currentCoins, 1999);
  EXPECT_EQ(player.cash, 70);
  EXPECT_THAT(LoggedEvents("no_enough_item_event"),
              ElementsAre(R"(location="Tier" type=3 value=1000 real=0 completed=1)"));
  EXPECT_FALSE(UIData::isNotEnoughMoneyTransaction);
  game.Tap("tier2/enterButton");
  game.WaitUntil([&] { return game.Server().CountRequests("join_room") == 1; });
}

// The pictures of a shortage of gems with the free gems on offer, and of the offer it opens.
using ShopFreeGemsTour = Shop;

TEST_F(ShopFreeGemsTour, TheShortageAndItsOffer) {
  Arrive([](UserDetails& profile) {
    profile.cash = 4;
    profile.totalMatchPlayed = 3;
  });
  game.Tap("tabShop");
  game.WaitFor("shopScreen/coins_5500");
  game.Wait(0.4f);
  game.Tap("shopScreen/coins_5500");
  game.Tap("purchasePopUp/buyButton");
  game.WaitFor("notEnoughMoneyPopUp/freeGemsButton");
  game.Wait(0.8f);
  game.Screenshot("shop_short_of_gems_free_gems");
  game.Tap("notEnoughMoneyPopUp/freeGemsButton");
  game.WaitFor("rewardPopup/rewardButton");
  game.Wait(1);
  game.Screenshot("shop_short_of_gems_free_gems_offer");
}

}  // namespace

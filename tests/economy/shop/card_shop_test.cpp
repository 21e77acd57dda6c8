#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "economy/card_shop/card_shop.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "support/game/driven_server.h"
#include "support/game/home_fixture.h"
#include "support/game/login_flows.h"
#include "support/game/tour_languages.h"
#include "support/log_capture.h"

namespace {

namespace UIData = DataManager::UIData;
using enum CardDefinition::ItemType;
using enum CardDefinition::PurchaseCurrency;
using Rarity = ItemDefinition::Rarity;

CardDefinition Card(CardDefinition::ItemType type, std::string title, float price, bool opensPrompt = false) {
  CardDefinition card{.tradeItemType = type, .opensPrompt = opensPrompt, .purchaseCurrency = CashTrade};
  card.title = std::move(title);
  card.price = price;
  return card;
}

// A table such as the server might one day send: a bundle, a ball with its prompt, a shirt, coins, an
// attribute.
ShopTable Fixture() {
  CardDefinition bundle = Card(Set, "Starter Bundle", 90);
  bundle.sUID = "set_starter";
  bundle.secondaryDesc = "A ball, a shirt and coins";
  CardDefinition ball = Card(Ball, "Volt", 40, true);
  ball.ballDefinition = {"Volt", Rarity::Rare, "777v4volt8q3hwk", 3, 2, 3};
  ball.buttonText = "Buy for 40";
  CardDefinition shirt = Card(Clothing, "Shirt", 25);
  shirt.clothingDefinition = {"Stripes", Rarity::Common, "104shirt00002",
                              ClothingDefinitions::ClothingType::Shirt};
  shirt.newItem = true;
  CardDefinition coins = Card(Currency, "Coins", 10);
  coins.currencyDefinition = {"Coins", Rarity::Common, "201coins01000", 1000,
                              CurrencyDefinitions::RecievingCurrencyType::Coins};
  coins.secondaryDesc = "12500";
  CardDefinition power = Card(Attribute, "", 30);
  power.cType = CardDefinition::CardType::AttributePurchase;
  power.attributeDefinition = {
      "Power", Rarity::Uncommon, "301aikvabhok5", AttributeDefinition::AttributeType::Power, 2, 8, 3};

  const std::int64_t now = base::ToUnixSeconds(engine::Now());
  return ShopTable({{.uid = "deals",
                     .title = "Deals",
                     .promptText = "Today only",
                     .description = "Best value",
                     .promotedCard = bundle,
                     .cards = {shirt, coins}},
                    {.uid = "balls",
                     .title = "Balls",
                     .description = "Fresh stock in",
                     .timed = true,
                     .openingTime = now + 90 * 60 + 30,
                     .promotedCard = ball,
                     .cards = {ball, power}}});
}

class CardShop : public HomeFixture {
 protected:
  void Open(const ShopTable& table) {
    Arrive([](UserDetails& profile) {
      profile.cash = 60;
      profile.currentCoins = 500;
    });
    UIData::shopTable = table;
    engine::Instantiate(engine::Template("Prefabs/ZureVodor/Shop/CardShop/CardShop"),
                        game.Find("homeScreen"));
    game.WaitFor("cardShop");
    game.Frames(3);
  }

  std::string Says(std::string_view name) {
    std::istringstream words(game.TextOf(name));
    std::string word, said;
    while (words >> word) said += (said.empty() ? "" : " ") + word;
    return said;
  }
};

TEST_F(CardShop, LaysOutEachCategoryFromTheTable) {
  Open(Fixture());
  EXPECT_EQ(Says("deals/categoryTitle"), "Deals");
  EXPECT_EQ(Says("deals/categoryDescription"), "Best value Today only");
  EXPECT_EQ(Says("set_starter/multiSetter"), "Starter Bundle A ball, a shirt and coins 90");
  EXPECT_FALSE(game.IsShown("set_starter/singleSetter"));
  EXPECT_EQ(Says("104shirt00002"), "Shirt Stripes 25");
  EXPECT_TRUE(game.IsShown("104shirt00002/newBadge"));
  EXPECT_EQ(Says("201coins01000/valueText"), "12,500");
  EXPECT_FALSE(game.IsShown("201coins01000/newBadge"));
  EXPECT_EQ(Says("301aikvabhok5/attributeFace"), "Power 2 / 8 3");
  EXPECT_FALSE(game.IsShown("301aikvabhok5/singleFace"));
}

TEST_F(CardShop, ATimedCategoryCountsDownToItsOpening) {
  Open(Fixture());
  EXPECT_EQ(Says("balls/categoryDescription"), "Fresh stock in 1 hr 30 min");
}

TEST_F(CardShop, AnEmptyDescriptionHidesItsLine) {
  ShopTable table = Fixture();
  table.categories.resize(1);
  table.categories[0].description.clear();
  table.categories[0].promotedCard.reset();
  Open(table);
  EXPECT_TRUE(game.IsShown("deals/categoryTitle"));
  EXPECT_FALSE(game.IsShown("deals/categoryDescription"));
  EXPECT_FALSE(game.IsShown("deals/promotedHolder"));
}

TEST_F(CardShop, ABallShowsItsTicksAndAPromptBuysOnItsButton) {
  Open(Fixture());
  const auto rows = game.Find("777v4volt8q3hwk/powerRow");
  ASSERT_TRUE(rows);
  int lit = 0, all = 0;
  for (const engine::Object& tick : game.Find("777v4volt8q3hwk/powerRow").Children().at(1).Children()) {
    ++all;
    lit += tick.Name() == "activeTick";
  }
  EXPECT_EQ(all, BallAttributeSetter::kTicks);
  EXPECT_EQ(lit, 3);
  EXPECT_EQ(Says("777v4volt8q3hwk/powerRow"), "Power 3");

  // The normal card of the same ball opens the prompt; only its button buys.
  LogCapture log;
  const auto cards = game.Find("cardShop").GetAllInChildren<UICards>();
  const auto ballCard = std::ranges::find_if(
      cards, [](const auto& card) { return card->GetObject().Name() == "777v4volt8q3hwk"; });
  ASSERT_NE(ballCard, cards.end());
  (*ballCard)->ButtonActionWrapper();
  game.WaitFor("uiPrompt");
  EXPECT_TRUE(log.Contains("Prompt Opened"));
  EXPECT_FALSE(log.Contains("Buying Item"));
  EXPECT_EQ(Says("uiPrompt/promptButton"), "Buy for 40");
  EXPECT_TRUE(game.IsShown("uiPrompt/ballPanel"));
  game.Tap("uiPrompt/promptButton");
  EXPECT_TRUE(log.Contains("Buying Item"));

  game.Tap("uiPrompt/closeButton");
  EXPECT_FALSE(game.IsShown("promptPanel"));
}

TEST_F(CardShop, ACardWithoutAPromptBuysOnTheFirstTapAndWaitsOnce) {
  Open(Fixture());
  LogCapture log;
  // The server's verdict is on its way while the second tap comes.
  game.Server().DelayReplies(1);
  game.Tap("104shirt00002");
  EXPECT_TRUE(log.Contains("can purchase"));
  game.Tap("104shirt00002");
  EXPECT_TRUE(log.Contains("Request not Allowed to be processed: still available in queue"));
  EXPECT_FALSE(game.IsShown("uiPrompt"));
}

// Balls and outfit items once looked for pictures that the game does not have, and all showed the stand-in.
TEST_F(CardShop, BallsAndOutfitItemsShowTheIconsOfTheCustomiseTab) {
  using enum ClothingDefinitions::ClothingType;
  const std::string outfits = NonRetina::outfitsFolder;
  const struct {
    ClothingDefinitions::ClothingType type;
    const char* id;
  } clothes[] = {{Shirt, "104goldensash"},
                 {Shorts, "105royal00000"},
                 {Kneepads, "106gold000000"},
                 {Shoes, "107volt000000"},
                 {Gloves, "108crimson000"}};
  for (const auto& [type, id] : clothes) {
    CardDefinition card = Card(Clothing, "Kit", 10);
    card.clothingDefinition = {"Kit", Rarity::Common, id, type};
    const engine::Picture icon =
        engine::Picture::Load(fmt::format("{}{}/{}", outfits, std::string_view(id).substr(0, 3), id));
    ASSERT_TRUE(icon) << id;
    EXPECT_EQ(CardPicture(card).Key(), icon.Key()) << id;
  }
  CardDefinition ball = Card(Ball, "Volt", 40);
  ball.ballDefinition = {"Volt", Rarity::Rare, "777v4volt8q3hwk", 3, 2, 3};
  const engine::Picture icon = engine::Picture::Load(std::string(NonRetina::ballsFolder) + "777v4volt8q3hwk");
  ASSERT_TRUE(icon);
  EXPECT_EQ(CardPicture(ball).Key(), icon.Key());
}

TEST_F(CardShop, ABuyerNeedsTheWholePriceInTheCardsCurrency) {
  Open({});
  const auto handler = TransactionHandler::Instance();
  ASSERT_TRUE(handler);
  const struct {
    CardDefinition::PurchaseCurrency currency;
    float price;
    bool registered;
  } cases[] = {
      {CashTrade, 60, true}, {CashTrade, 61, false}, {CoinTrade, 500, true}, {CoinTrade, 500.5f, false}};
  int id = 0;
  for (const auto& [currency, price, registered] : cases) {
    CardDefinition card = Card(Set, "Bundle", price);
    card.sUID = "set" + std::to_string(++id);
    card.purchaseCurrency = currency;
    LogCapture log;
    handler->BuyItem(card, [](bool) {});
    EXPECT_EQ(log.Contains("can purchase"), registered) << price;
  }
}

// The server's card shop, as a player reaches it from the shop tab.
class ServedCardShop : public HomeFixture {
 protected:
  void Enter(std::int64_t coins, int powerCards = 0) {
    Arrive([&](UserDetails& profile) {
      profile.currentCoins = coins;
      profile.cash = 3;
      profile.userPlayingAttributes.power.cards = powerCards;
    });
    game.Tap("tabShop");
    game.Tap("shopScreen/cardShopButton");
    game.WaitFor("cardShop/gems_10");
    game.Wait(0.5f);
  }

  std::string Says(std::string_view name) {
    std::istringstream words(game.TextOf(name));
    std::string word, said;
    while (words >> word) said += (said.empty() ? "" : " ") + word;
    return said;
  }

  UserDetails Stored() { return game.Server()->FindPlayer(player.userId).value().profile; }
};

// The way in is on the shop tab; the server sends the table without a word of text, and the game words it
// from its string tables.
TEST_F(ServedCardShop, TheShopTabLeadsInAndTheTableIsWordedByTheGame) {
  Enter(20'000);
  EXPECT_EQ(game.Server().CountRequests("read_card_shop"), 1);
  EXPECT_EQ(Says("gems/categoryTitle"), engine::Localise("Card_Shop_gems"));
  EXPECT_THAT(Says("gems/categoryDescription"), testing::StartsWith(engine::Localise("Card_Shop_gems_Note")));
  EXPECT_EQ(Says("gems_10/valueText"), "10");
  EXPECT_THAT(Says("gems_10"), testing::HasSubstr("2,500"));
  EXPECT_THAT(Says("skill_power/attributeFace"), testing::StartsWith("Power"));
  game.PressBack();
  game.WaitUntilGone("cardShop");
  EXPECT_TRUE(game.IsShown("shopScreen"));
}

// A card is paid in coins and decided by the server: the balances change with its answer, and an attribute
// card's progress moves on in the table that follows.
TEST_F(ServedCardShop, ACardIsBoughtForCoinsOnTheServersWord) {
  Enter(20'000);
  game.Tap("cardShop/gems_10");
  game.WaitUntil([&] { return player.cash == 13; });
  EXPECT_EQ(player.currentCoins, 17'500);
  EXPECT_EQ(Stored().cash, 13);
  EXPECT_EQ(Stored().currentCoins, 17'500);

  const int cards = player.userPlayingAttributes.power.cards;
  game.Tap("cardShop/skill_power");
  game.WaitFor("uiPrompt");
  EXPECT_THAT(Says("uiPrompt"), testing::HasSubstr(engine::LocaliseCount("Count_Skill_Cards", 5)));
  game.Tap("uiPrompt/promptButton");
  game.WaitUntilGone("uiPrompt");
  game.WaitUntil([&] { return player.userPlayingAttributes.power.cards == cards + 5; });
  EXPECT_EQ(Stored().userPlayingAttributes.power.cards, cards + 5);
  EXPECT_EQ(Stored().currentCoins, 16'000);
  game.Wait(0.5f);
  EXPECT_THAT(Says("skill_power/attributeFace"), testing::HasSubstr(fmt::format("{} /", cards + 5)));
}

// The prompt of a gem pack says what it gives in gems, with the gem after the amount as every price of the
// shop has its coin or gem.
TEST_F(ServedCardShop, APromptSaysAGemPackInGems) {
  Enter(20'000);
  game.Tap("cardShop/gems_60/buyButton");
  game.WaitFor("uiPrompt");
  EXPECT_EQ(game.Find("uiPrompt/promptDetails").Property("text").As<std::string>(), "60 <sprite=1>");
}

// Short of coins, a card offers the coin packs, as every screen does, and asks the server nothing.
TEST_F(ServedCardShop, ACardOutOfReachOffersDealsAndBuysNothing) {
  Enter(1'000);
  game.Tap("cardShop/gems_10");
  game.WaitFor("notEnoughMoneyPopUp/shortageText");
  EXPECT_EQ(game.Server().CountRequests("buy_card_shop_item"), 0);
  EXPECT_EQ(UIData::notEnoughMoneyLocation, "Card shop");
  EXPECT_EQ(player.currentCoins, 1'000);
}

// The player who leaves the shop tab before the table comes is not sent back into the card shop by it, where
// it would cover the screen that the player went to.
TEST_F(ServedCardShop, ALateTableOpensNothingOverAnotherTab) {
  Arrive();
  game.Tap("tabShop");
  game.Server().DelayReplies(2);
  game.Tap("shopScreen/cardShopButton");
  game.Tap("tabHome");
  game.Wait(4);
  EXPECT_FALSE(game.IsShown("cardShop"));
  EXPECT_TRUE(game.CanTap("homeScreen/playButton"));
}

// The count on a skill card's bar reads on the lime of its fill: its white letters are drawn round in dark
// ink, as on the kit's bars. This looks at the pixels of a real window: ctest runs it in a virtual display of
// its own (tests/CMakeLists.txt), and without a display it skips.
TEST(CardShopPicture, ASkillCardsCountReadsOnItsFilledBar) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  ReachHome(game, [](server::Player& player) {
    player.profile.isAdDisabled = true;
    player.profile.userPlayingAttributes.power.cards = 9;
  });
  game.Tap("tabShop");
  game.Tap("shopScreen/cardShopButton");
  game.WaitFor("cardShop/skill_power");
  game.Wait(0.5f);
  // Up the list, to the skill cards.
  game.Swipe({{0.5f, 0.3f}, {0.5f, 0.8f}}, 0.5f);
  game.Wait(0.8f);
  const std::vector<GameDriver::Box> boxes = game.BoxesOf("skill_power/progressText");
  ASSERT_EQ(boxes.size(), 1u);
  const GameDriver::Box& text = boxes.front();
  ASSERT_GT(text.min.y, 0.f);
  ASSERT_LT(text.max.y, 1.f);

  // The middle of the text, where the letters stand on the filled bar and the track's dark shows nowhere.
  const float width = text.max.x - text.min.x, height = text.max.y - text.min.y;
  const std::vector<std::uint32_t> letters =
      game.Grab().Part(text.min.x + 0.35f * width, 1 - text.max.y + 0.3f * height, text.min.x + 0.65f * width,
                       1 - text.min.y - 0.3f * height);
  ASSERT_FALSE(letters.empty());
  const auto isDark = [](std::uint32_t pixel) {
    return std::max({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF}) < 0x60;
  };
  const auto isLime = [](std::uint32_t pixel) { return (pixel >> 8 & 0xFF) > 0xB0 && (pixel & 0xFF) < 0x80; };
  EXPECT_GT(std::ranges::count_if(letters, isLime), 0) << "the bar is not filled under the letters";
  EXPECT_GT(std::ranges::count_if(letters, isDark), 0) << "no outline sets the letters off the fill";
}

class CardShopTour : public ServedCardShop, public testing::WithParamInterface<std::string> {};

TEST_P(CardShopTour, TheCategoriesAndAPrompt) {
  engine::prefs::SetString("SelectedLanguage", GetParam());
  Enter(20'000, 7);
  game.Screenshot("card_shop_" + GetParam());
  game.Tap("cardShop/gems_60/buyButton");
  game.WaitFor("uiPrompt");
  game.Wait(0.6f);
  game.Screenshot("card_shop_prompt_" + GetParam());
  game.Tap("uiPrompt/closeButton");
  // Up the list, to the skill cards and their bars.
  game.Swipe({{0.5f, 0.3f}, {0.5f, 0.8f}}, 0.5f);
  game.Wait(0.8f);
  game.Screenshot("card_shop_skills_" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(In, CardShopTour, testing::ValuesIn(TourLanguages({"en", "de", "zh-Hans"})));

}  // namespace

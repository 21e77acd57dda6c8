/*
 * Buys from a running test server as a client would and compares what the player owns afterwards
 * with what the rules allow. The fixture gives Ann a known purse; the tests send requests built by
 * Purchase and condense the stored player into a Balance, so that one comparison covers gems,
 * coins, consumables and items at once. Fixed cases cover prices, repeats, refusals and suggested
 * deals, and a seeded random run keeps its own model of two players beside the server. The last
 * tests turn to the card shop, which takes coins, and to loading shop files that are damaged in
 * one place.
 */
#include "base/random.h"
#include "base/text.h"
#include "core/records/ownership.h"
#include "core/records/shop_table.h"
#include "server/content/content.h"
#include "support/temporary_folder.h"
#include "test_server.h"

namespace server {
namespace {

using testing::ElementsAre;

// A snapshot that leaves out whatever the shop should not touch. The defaulted comparison takes in
// each field, so a field added here is checked at once wherever two balances are compared.
// BalanceOf fills the first four by position, so their order matters.
struct Balance {
  int gems = 0;
  std::int64_t coins = 0;
  std::int64_t lifetimeCoins = 0;
  std::array<int, Player::kConsumableKinds> consumables{};
  std::set<std::string> items;  // The outfit items and balls of the shop that he owns.
  // Counts the balls he has in all, also those that the shop does not sell, so it can be larger
  // than the number of balls in items.
  std::size_t balls = 0;
  // Compared in order, so a model of it must append ids in the order in which they were bought.
  std::vector<std::string> unexplored;

  bool operator==(const Balance&) const = default;
};

// The items that the shop sells.
std::vector<const ShopOffer*> ItemOffers() {
  // Static because the returned pointers lead into it: with a local Content they would dangle as
  // soon as the function returned. It is loaded on the first call and then reused.
  static const Content content = Content::Load(Config().contentFolder);
  std::vector<const ShopOffer*> items;
  for (const auto& section : content.shop) {
    for (const ShopOffer& offer : section) {
      if (offer.IsItem()) items.push_back(&offer);
    }
  }
  return items;
}

Balance BalanceOf(TestServer& server, const std::string& userId) {
  // An unknown userId fails here at value() and does not pass as an empty balance. The profile
  // below refers into this local copy, which therefore has to outlive the loop.
  const Player player = server->FindPlayer(userId).value();
  const UserDetails& profile = player.profile;
  Balance balance{profile.cash, profile.currentCoins, profile.totalCoins, player.consumables};
  for (const ShopOffer* offer : ItemOffers()) {
    const bool owned = offer->itemType == ShopOffer::kBall
                           ? Ownership::OwnsBall(profile, offer->itemId)
                           : Ownership::OwnsOutfitItem(profile, offer->itemId);
    if (owned) balance.items.insert(offer->itemId);
  }
  balance.balls = profile.ballDetails.ballDetailsContent.size();
  balance.unexplored = profile.unexploredAssetList;
  return balance;
}

// The defaults form a request that the shop accepts: quantity 0 counts as one purchase, just as 1
// does, and code 1 marks a purchase paid in game currency. The refusal test overrides them one at
// a time.
wire::Object Purchase(std::string_view id, int type, int quantity = 0, int code = 1) {
  return {{"item_uid", id},
          {"item_type_for_shop", type},
          {"item_quantity", quantity},
          {"transaction_success_code", code}};
}

// The deals come as JSON text inside a field of the reply, so they are parsed a second time here.
// The order of the reply is kept, which lets a test check it.
std::vector<std::string> DealIds(const wire::Object& reply) {
  std::vector<std::string> ids;
  for (const base::Json& deal : Parse<base::Json>(reply, "secondary_deals")) ids.push_back(deal.at("itemId"));
  return ids;
}

class ServerShop : public testing::Test {
 protected:
  void SetUp() override {
    server->EditPlayer("ann", [](Player& player) {
      // The three amounts differ, so a purchase that reads or writes the wrong one shows up. 180
      // gems pay for the purchases that should succeed and fall short of the dearest coin pack.
      player.profile.cash = 180;
      player.profile.currentCoins = 100;
      player.profile.totalCoins = 700;
      player.consumables = {};
    });
  }

  // Must stay above the server: members are built in this order and destroyed in reverse, so the
  // folder exists before the server opens it and goes after the server has closed.
  const TemporaryFolder data;
  TestServer server{{.dataFolder = data.Path()}};
  // The random test keeps pointers to offers in here, which stay valid for the whole test because
  // the fixture owns it.
  const Content content = Content::Load(Config().contentFolder);
};

TEST_F(ServerShop, AnOfferCostsItsGemsAndGivesItsCount) {
  TestClient& ann = server.InLobby("ann");
  EXPECT_TRUE(ann.Ask("transaction_handler", Purchase("coins_5500", 3)).GetBool("result"));
  EXPECT_TRUE(ann.Ask("transaction_handler", Purchase("rabona", 0, 1)).GetBool("result"));
  EXPECT_TRUE(ann.Ask("transaction_handler", Purchase("108crimson000", 5)).GetBool("result"));
  EXPECT_TRUE(ann.Ask("transaction_handler", Purchase("777v4volt8q3hwk", 6)).GetBool("result"));
  // Read after the four purchases, as the state that the restart has to bring back.
  const UserDetails before = server.Profile("ann");
  // Starts from the actual balance, so fields not overwritten below, the ball count and the
  // unexplored list, are not checked against the rules here but only for surviving the restart.
  Balance expected = BalanceOf(server, "ann");
  // 180 - 50 - 12 - 20 - 35 leaves 63 gems, the prices being in the order of the purchases above.
  expected.gems = 180 - 50 - 12 - 20 - 35;
  expected.coins = 100 + 5500;
  // Stays at 700 although 5500 coins came in: bought coins do not count as lifetime coins.
  expected.lifetimeCoins = 700;
  expected.consumables = {};
  // One purchase adds the offer's own count, here 5, so quantity 1 does not mean one piece.
  expected.consumables[2] = 5;
  expected.items = {"108crimson000", "777v4volt8q3hwk"};
  EXPECT_EQ(BalanceOf(server, "ann"), expected);

  // The bought coins, the special shot, the gloves and the ball are his after a restart.
  server.Restart();
  EXPECT_EQ(BalanceOf(server, "ann"), expected);
  // Compares the whole profile, which also catches a loss in fields that Balance leaves out.
  EXPECT_EQ(base::ToJson(server.Profile("ann")), base::ToJson(before));
}

// An outfit item goes to both strikers and is marked new; a ball comes with its first card and counts under
// its type. Neither is sold twice.
TEST_F(ServerShop, AnItemIsSoldOnceAndOwnedAsAnAdWouldGiveIt) {
  TestClient& ann = server.InLobby("ann");
  const UserDetails start = server.Profile("ann");
  ASSERT_TRUE(ann.Ask("transaction_handler", Purchase("104goldensash", 5)).GetBool("result"));
  ASSERT_TRUE(ann.Ask("transaction_handler", Purchase("777m7magma5s9iu", 6)).GetBool("result"));
  const UserDetails bought = server.Profile("ann");
  for (const PlayerKitAttributes* outfit : {&bought.maleStriker, &bought.femaleStriker}) {
    EXPECT_THAT(outfit->shirt.enabledIds, testing::Contains("104goldensash"));
    // The male striker's starting size serves for both, as both begin with equally many shirts.
    // Exactly one more shows that the id was not entered twice.
    EXPECT_EQ(outfit->shirt.enabledIds.size(), start.maleStriker.shirt.enabledIds.size() + 1);
    // Buying wears nothing.
    EXPECT_EQ(outfit->shirt.selectedId, start.maleStriker.shirt.selectedId);
  }
  EXPECT_THAT(bought.unexploredAssetList, testing::Contains("104goldensash"));
  const auto& balls = bought.ballDetails;
  // Asserted, because back() below must not be called on an empty list, and a wrong size would
  // make it look at another ball.
  ASSERT_EQ(balls.ballDetailsContent.size(), start.ballDetails.ballDetailsContent.size() + 1);
  EXPECT_EQ(balls.ballDetailsContent.back().id, "777m7magma5s9iu");
  EXPECT_EQ(balls.ballDetailsContent.back().attributeCardsCount, 1);
  EXPECT_EQ(balls.vipBallsCount, start.ballDetails.vipBallsCount + 1);
  EXPECT_EQ(balls.selectedBall.id, start.ballDetails.selectedBall.id);
  // 180 - 30 - 60 leaves 90 gems.
  EXPECT_EQ(bought.cash, 180 - 30 - 60);

  // Again, as after a double tap or from a second phone: refused, and nothing is taken.
  for (const auto& [id, type] : {std::pair{"104goldensash", 5}, std::pair{"777m7magma5s9iu", 6}}) {
    // The 90 gems left would pay for either one again, at 30 or 60, so the refusal must come from
    // owning it and not from a lack of gems.
    EXPECT_FALSE(ann.Ask("transaction_handler", Purchase(id, type)).GetBool("result")) << id;
  }
  EXPECT_EQ(base::ToJson(server.Profile("ann")), base::ToJson(bought));
}

// Each row departs from a purchase that would be accepted, and names the departure in its first
// field, which is printed when the row fails.
TEST_F(ServerShop, RefusesWhatIsNotForSaleOrNotPaidForAndChangesNothing) {
  TestClient& ann = server.InLobby("ann");
  const Balance before = BalanceOf(server, "ann");
  const struct {
    const char* why;
    wire::Object request;
  } refusals[] = {
      {"unknown offer", Purchase("coins_999999", 3)},
      {"no id", Purchase("", 3)},
      {"another kind", Purchase("coins_1000", 0)},
      {"a consumable as coins", Purchase("wall", 3)},
      {"quantity below", Purchase("coins_1000", 3, -1)},
      {"quantity above", Purchase("coins_1000", 3, 2)},
      {"not a game-currency purchase", Purchase("coins_1000", 3, 0, 0)},
      {"too dear", Purchase("coins_24000", 3)},
      {"an outfit item as a ball", Purchase("104goldensash", 6)},
      {"a ball as an outfit item", Purchase("777g1galaxy6d4j", 5)},
      {"a ball that is not on sale", Purchase("777k2street7m1a", 6)},
      {"a ball that he has", Purchase("777dkg0bo2gc4qw", 6)},
      {"two balls", Purchase("777g1galaxy6d4j", 6, 2)},
  };
  for (const auto& [why, request] : refusals) {
    const wire::Object reply = ann.Ask("transaction_handler", request);
    EXPECT_FALSE(reply.GetBool("result")) << why;
    // A refusal is a regular answer: the acknowledgement stays 200, and result alone says that
    // nothing was sold.
    EXPECT_EQ(reply.GetInt("ack_message"), 200) << why;
  }
  // Compared once after all rows, so a refusal that took or gave something is caught here, though
  // not which row did it.
  EXPECT_EQ(BalanceOf(server, "ann"), before);
}

TEST_F(ServerShop, OffersCoinPacksForMissingCoinsAndNothingForMissingGems) {
  TestClient& ann = server.InLobby("ann");
  const wire::Object coins = ann.Ask("secondary_deals_for_less_currency", {{"item_type_for_shop", 3}});
  EXPECT_TRUE(coins.GetBool("result"));
  // The order is part of the check: the packs come from the smallest to the largest.
  EXPECT_THAT(DealIds(coins), ElementsAre("coins_1000", "coins_5500", "coins_24000"));

  // Having no deal to offer is a success with an empty list. The braces send both requests before
  // the loop body looks at the first reply.
  for (const wire::Object& reply : {ann.Ask("secondary_deals_for_less_currency", {{"item_type_for_shop", 4}}),
                                    ann.Ask("secondary_deals_for_shop", {{"item_uid", "coins_24000"}})}) {
    EXPECT_TRUE(reply.GetBool("result"));
    EXPECT_EQ(reply.GetString("secondary_deals"), "[]");
  }
  // An unknown kind or item fails, yet still carries a list that parses, so a reader of the field
  // needs no special case.
  for (const wire::Object& reply : {ann.Ask("secondary_deals_for_less_currency", {{"item_type_for_shop", 0}}),
                                    ann.Ask("secondary_deals_for_less_currency", {{"item_type_for_shop", 9}}),
                                    ann.Ask("secondary_deals_for_shop", {{"item_uid", "gold_bar"}})}) {
    EXPECT_FALSE(reply.GetBool("result"));
    EXPECT_EQ(reply.GetString("secondary_deals"), "[]");
  }
}

// Two players, random purchases with repeats, double taps, foreign and made-up requests: each balance moves
// exactly by what the rules allow, and one player's purchases never touch the other's.
TEST_F(ServerShop, RandomPurchasesNeverMakeOrLoseAGemOrACoin) {
  server->EditPlayer("bob", [](Player& player) {
    player.profile.cash = 400;
    player.consumables = {};
  });
  // The model that the loop advances by the rules alone. It is read before the first purchase and
  // afterwards compared with the server at each step.
  std::map<std::string, Balance> expected{{"ann", BalanceOf(server, "ann")},
                                          {"bob", BalanceOf(server, "bob")}};
  std::map<std::string, TestClient*> clients{{"ann", &server.InLobby("ann")},
                                             {"bob", &server.InLobby("bob")}};
  std::vector<const ShopOffer*> offers;
  for (const auto& section : content.shop) {
    for (const ShopOffer& offer : section) offers.push_back(&offer);
  }

  // The fixed seed gives the same run each time, so the step number in a failure message leads
  // back to the same purchase.
  base::Random random(7);
  int accepted = 0;
  int itemsSold = 0;
  for (int step = 0; step < 3000; ++step) {
    const std::string userId = random.Chance(0.5f) ? "ann" : "bob";
    Balance& balance = expected[userId];
    const ShopOffer& offer = *random.Pick(offers);
    // An odd draw can still hit the right kind by chance. Validity is therefore worked out below
    // from the values sent and not from which branch was drawn.
    const int kind = random.Chance(0.9f) ? offer.itemType : random.Range(-1, 6);
    const std::string id = random.Chance(0.95f) ? offer.itemId : "x" + offer.itemId;
    const int quantity = random.Chance(0.9f) ? random.Range(0, 2) : random.Range(-3, 4);
    wire::Object request = Purchase(id, kind, quantity);
    // Now and then he says he is the other player.
    const bool foreign = random.Chance(0.05f);
    // The request still goes out on his own connection. It has to be refused, and must charge
    // neither the sender nor the player he names.
    if (foreign) request.Put("user_id", userId == "ann" ? "bob" : "ann");
    // A double tap sends the same purchase twice before either is answered.
    const int copies = random.Chance(0.2f) ? 2 : 1;
    // Both copies are sent before the exchange, so the server has the second waiting while it
    // deals with the first.
    for (int copy = 0; copy < copies; ++copy) clients[userId]->Send("transaction_handler", request);
    server.Exchange();

    // The model is updated between the two replies, so the second copy is judged by what the first
    // left. With 30 gems and a consumable at 12 for 5 pieces, both are paid: 30, 18, 6 gems and 10
    // pieces. For an item, the first puts it in items, and the second is then a repeat and
    // refused.
    for (int copy = 0; copy < copies; ++copy) {
      const bool valid =
          !foreign && id == offer.itemId && kind == offer.itemType && quantity >= 0 && quantity <= 1;
      // Applies to items alone; coins and consumables may be bought as often as the gems last.
      const bool repeat = offer.IsItem() && balance.items.contains(offer.itemId);
      const bool paid = valid && !repeat && balance.gems >= offer.price;
      const wire::Object reply = clients[userId]->Take("transaction_handler");
      ASSERT_EQ(reply.GetBool("result"), paid) << "step " << step;
      if (!paid) continue;
      ++accepted;
      balance.gems -= offer.price;
      if (offer.IsConsumable()) {
        balance.consumables[offer.consumableId] += offer.count;
      } else if (offer.IsItem()) {
        ++itemsSold;
        balance.items.insert(offer.itemId);
        if (offer.itemType == ShopOffer::kBall) {
          ++balance.balls;
        } else if (std::ranges::find(balance.unexplored, offer.itemId) == balance.unexplored.end()) {
          // Added only if absent: the step further down that takes his items away leaves this list
          // as it is, so an item sold a second time may still be in it.
          balance.unexplored.push_back(offer.itemId);
        }
      } else {
        // The lifetime coins are left alone here, so the comparison fails if the server counts
        // bought coins among them.
        balance.coins += offer.count;
      }
    }
    // Both players are compared whoever bought, so a purchase that leaks into the other's account
    // is caught at the step where it happens.
    ASSERT_EQ(BalanceOf(server, "ann"), expected["ann"]) << "step " << step;
    ASSERT_EQ(BalanceOf(server, "bob"), expected["bob"]) << "step " << step;
    // Now and then a player is given a few gems, so that both keep buying.
    if (random.Chance(0.1f)) {
      const int gift = random.Range(1, 60);
      // The server and the model get the same gift; changing only one would make the next
      // comparison fail.
      server->EditPlayer(userId, [&](Player& player) { player.profile.cash += gift; });
      balance.gems += gift;
    }
    // And now and then he loses what he bought, so that items are sold again and again.
    if (random.Chance(0.02f)) {
      server->EditPlayer(userId, [&](Player& player) {
        UserDetails& profile = player.profile;
        for (PlayerKitAttributes* outfit : {&profile.maleStriker, &profile.femaleStriker}) {
          for (SelectedAndEnabledIds* slot : {&outfit->shirt, &outfit->shoes, &outfit->gloves}) {
            // Removes what the model says he bought and keeps the items he began with, so his
            // outfit and his ball are not emptied.
            std::erase_if(slot->enabledIds,
                          [&](const std::string& id) { return balance.items.contains(id); });
          }
        }
        std::erase_if(profile.ballDetails.ballDetailsContent,
                      [&](const BallDetailsContent& ball) { return balance.items.contains(ball.id); });
      });
      // Read anew instead of computed, and only after the edit, whose conditions still look into
      // the old items. The ball count drops with it, and ids left in the unexplored list stay in
      // the model too.
      balance = BalanceOf(server, userId);
    }
  }
  // Guards against an empty success: if nearly all purchases were refused, model and server would
  // agree and the loop would prove little.
  EXPECT_GT(accepted, 500);
  EXPECT_GT(itemsSold, 30);
}

// The card shop's table holds this player's progress and no text; its cards are paid in coins, once each
// tap, and only with the coins to cover them.
TEST_F(ServerShop, TheCardShopSellsForCoinsAndRefusesWhatTheyDoNotCover) {
  server->EditPlayer("ann", [](Player& player) {
    player.profile.currentCoins = 3'000;
    player.profile.userPlayingAttributes.curve.cards = 4;
  });
  TestClient& ann = server.InLobby("ann");
  const auto table = Parse<ShopTable>(ann.Ask("read_card_shop"), "card_shop_table");
  // Asserted, because the second category is indexed directly below.
  ASSERT_EQ(table.categories.size(), 2u);
  EXPECT_TRUE(table.categories[0].title.empty());
  const CardDefinition& curve = table.categories[1].cards.at(2);
  EXPECT_EQ(curve.attributeDefinition.itemUID, "skill_curve");
  // The 4 is the number of curve cards set above, so the table is filled for the player who asks.
  EXPECT_EQ(curve.attributeDefinition.currentProgress, 4);
  EXPECT_EQ(curve.purchaseCurrency, CardDefinition::PurchaseCurrency::CoinTrade);

  const auto buy = [&](std::string_view id) { return ann.Ask("buy_card_shop_item", {{"item_uid", id}}); };
  // Costs 2500 coins and gives 10 gems: 3000 becomes 500, and 180 becomes 190.
  EXPECT_TRUE(buy("gems_10").GetBool("result"));
  EXPECT_EQ(ann.ReadProfile().cash, 190);
  EXPECT_EQ(ann.ReadProfile().currentCoins, 500);
  // With 500 coins left, the first three cost more than he has, and the last id does not exist.
  for (const char* refused : {"gems_10", "skill_curve", "gems_60", "no such card"}) {
    EXPECT_FALSE(buy(refused).GetBool("result")) << refused;
  }
  EXPECT_EQ(ann.ReadProfile().cash, 190);
  EXPECT_EQ(ann.ReadProfile().currentCoins, 500);
  // Exactly the price of the card, so this also checks the limit itself: having just enough is
  // enough, and the coins end at 0.
  server->EditPlayer("ann", [](Player& player) { player.profile.currentCoins = 1'500; });
  EXPECT_TRUE(buy("skill_curve").GetBool("result"));
  // The card adds 5 to the 4 he had.
  EXPECT_EQ(ann.ReadProfile().userPlayingAttributes.curve.cards, 9);
  EXPECT_EQ(ann.ReadProfile().currentCoins, 0);
}

TEST(ServerShopContent, RefusesAShopFileThatCannotBeSold) {
  const std::string good = *base::ReadFile(Config().contentFolder / "shop.json");
  // Each row breaks one thing in a shop file that otherwise loads, such as a price of 0, a
  // negative count, an id used twice, an empty section, an item id that does not fit its type, or
  // a ball sold in twos.
  const struct {
    const char* was;
    const char* becomes;
  } damages[] = {
      {R"("price": 50)", R"("price": 0)"},
      {R"("count": 1000)", R"("count": -5)"},
      {R"("itemId": "switch")", R"("itemId": "rabona")"},
      {R"("itemType": 0, "itemName": "Switch")", R"("itemType": 4, "itemName": "Switch")"},
      {R"("consumableId": 4})", R"("consumableId": 12})"},
      {R"("consumableId": 4})", R"("consumableId": 7})"},
      {R"("price": 10})", R"("price": 10, "consumableId": 3})"},
      {"[\n  [", "[\n  [],\n  ["},
      {R"("itemId": "104goldensash")", R"("itemId": "104goldensash0")"},
      {R"("itemId": "104goldensash")", R"("itemId": "10252u81v5c00")"},
      {R"("itemId": "777v4volt8q3hwk", "itemType": 6)", R"("itemId": "777v4volt8q3hwk", "itemType": 5)"},
      {R"("itemId": "108crimson000", "itemType": 5)", R"("itemId": "108crimson000", "itemType": 6)"},
      {R"("itemType": 6, "itemName": "Magma", "imageId": "777m7magma5s9iu", "count": 1)",
       R"("itemType": 6, "itemName": "Magma", "imageId": "777m7magma5s9iu", "count": 2)"},
      {R"("itemId": "104nightflash", "itemType": 5)", R"("itemId": "104nightflash", "itemType": 4)"},
      {R"("itemId": "104nightflash", "itemType": 5)", R"("itemId": "104nightflash", "itemType": 7)"},
  };
  for (const auto& [was, becomes] : damages) {
    const TemporaryFolder content;
    // Without options this copies the files directly in the folder and does not descend into
    // subfolders. The other content files have to be there, so that the damaged shop file is the
    // reason for the exception.
    std::filesystem::copy(Config().contentFolder, content.Path());
    // If the wording of the shop file changes, the replacement would do nothing and the row would
    // look like a missing check in the loader. This names the outdated row instead.
    ASSERT_NE(good.find(was), std::string::npos) << was;
    base::WriteFile(content.Path() / "shop.json", base::ReplaceAll(good, was, becomes));
    EXPECT_THROW(Content::Load(content.Path()), std::runtime_error) << becomes;
  }
  // The counterpart to the rows above: a loader that threw for any file would pass them all.
  EXPECT_NO_THROW(Content::Load(Config().contentFolder));
}

}  // namespace
}  // namespace server

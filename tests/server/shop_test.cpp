#include "base/random.h"
#include "base/text.h"
#include "server/content/content.h"
#include "support/temporary_folder.h"
#include "test_server.h"

namespace server {
namespace {

using testing::ElementsAre;

struct Balance {
  int gems = 0;
  std::int64_t coins = 0;
  std::int64_t lifetimeCoins = 0;
  std::array<int, Player::kConsumableKinds> consumables{};

  bool operator==(const Balance&) const = default;
};

Balance BalanceOf(TestServer& server, const std::string& userId) {
  const Player player = server->FindPlayer(userId).value();
  return {player.profile.cash, player.profile.currentCoins, player.profile.totalCoins, player.consumables};
}

wire::Object Purchase(std::string_view id, int type, int quantity = 0, int code = 1) {
  return {{"item_uid", id},
          {"item_type_for_shop", type},
          {"item_quantity", quantity},
          {"transaction_success_code", code}};
}

std::vector<std::string> DealIds(const wire::Object& reply) {
  std::vector<std::string> ids;
  for (const base::Json& deal : Parse<base::Json>(reply, "secondary_deals")) ids.push_back(deal.at("itemId"));
  return ids;
}

class ServerShop : public testing::Test {
 protected:
  void SetUp() override {
    server->EditPlayer("ann", [](Player& player) {
      player.profile.cash = 80;
      player.profile.currentCoins = 100;
      player.profile.totalCoins = 700;
      player.consumables = {};
    });
  }

  const TemporaryFolder data;
  TestServer server{{.dataFolder = data.Path()}};
  const Content content = Content::Load(Config().contentFolder);
};

TEST_F(ServerShop, AnOfferCostsItsGemsAndGivesItsCount) {
  TestClient& ann = server.InLobby("ann");
  EXPECT_TRUE(ann.Ask("transaction_handler", Purchase("coins_5500", 3)).GetBool("result"));
  EXPECT_TRUE(ann.Ask("transaction_handler", Purchase("rabona", 0, 1)).GetBool("result"));
  Balance expected{.gems = 80 - 50 - 12, .coins = 100 + 5500, .lifetimeCoins = 700};
  expected.consumables[2] = 5;
  EXPECT_EQ(BalanceOf(server, "ann"), expected);

  // The bought coins and the special shot are his after a restart.
  server.Restart();
  EXPECT_EQ(BalanceOf(server, "ann"), expected);
}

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
  };
  for (const auto& [why, request] : refusals) {
    const wire::Object reply = ann.Ask("transaction_handler", request);
    EXPECT_FALSE(reply.GetBool("result")) << why;
    EXPECT_EQ(reply.GetInt("ack_message"), 200) << why;
  }
  EXPECT_EQ(BalanceOf(server, "ann"), before);
}

TEST_F(ServerShop, OffersCoinPacksForMissingCoinsAndNothingForMissingGems) {
  TestClient& ann = server.InLobby("ann");
  const wire::Object coins = ann.Ask("secondary_deals_for_less_currency", {{"item_type_for_shop", 3}});
  EXPECT_TRUE(coins.GetBool("result"));
  EXPECT_THAT(DealIds(coins), ElementsAre("coins_1000", "coins_5500", "coins_24000"));

  for (const wire::Object& reply : {ann.Ask("secondary_deals_for_less_currency", {{"item_type_for_shop", 4}}),
                                    ann.Ask("secondary_deals_for_shop", {{"item_uid", "coins_24000"}})}) {
    EXPECT_TRUE(reply.GetBool("result"));
    EXPECT_EQ(reply.GetString("secondary_deals"), "[]");
  }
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
  std::map<std::string, Balance> expected{{"ann", BalanceOf(server, "ann")},
                                          {"bob", BalanceOf(server, "bob")}};
  std::map<std::string, TestClient*> clients{{"ann", &server.InLobby("ann")},
                                             {"bob", &server.InLobby("bob")}};
  std::vector<const ShopOffer*> offers;
  for (const auto& section : content.shop) {
    for (const ShopOffer& offer : section) offers.push_back(&offer);
  }

  base::Random random(7);
  int accepted = 0;
  for (int step = 0; step < 3000; ++step) {
    const std::string userId = random.Chance(0.5f) ? "ann" : "bob";
    Balance& balance = expected[userId];
    const ShopOffer& offer = *random.Pick(offers);
    const int kind = random.Chance(0.9f) ? offer.itemType : random.Range(-1, 6);
    const std::string id = random.Chance(0.95f) ? offer.itemId : "x" + offer.itemId;
    const int quantity = random.Chance(0.9f) ? random.Range(0, 2) : random.Range(-3, 4);
    wire::Object request = Purchase(id, kind, quantity);
    // Now and then he says he is the other player.
    const bool foreign = random.Chance(0.05f);
    if (foreign) request.Put("user_id", userId == "ann" ? "bob" : "ann");
    // A double tap sends the same purchase twice before either is answered.
    const int copies = random.Chance(0.2f) ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) clients[userId]->Send("transaction_handler", request);
    server.Exchange();

    for (int copy = 0; copy < copies; ++copy) {
      const bool valid =
          !foreign && id == offer.itemId && kind == offer.itemType && quantity >= 0 && quantity <= 1;
      const bool paid = valid && balance.gems >= offer.price;
      const wire::Object reply = clients[userId]->Take("transaction_handler");
      ASSERT_EQ(reply.GetBool("result"), paid) << "step " << step;
      if (!paid) continue;
      ++accepted;
      balance.gems -= offer.price;
      if (offer.IsConsumable()) {
        balance.consumables[offer.consumableId] += offer.count;
      } else {
        balance.coins += offer.count;
      }
    }
    ASSERT_EQ(BalanceOf(server, "ann"), expected["ann"]) << "step " << step;
    ASSERT_EQ(BalanceOf(server, "bob"), expected["bob"]) << "step " << step;
    // Now and then a player is given a few gems, so that both keep buying.
    if (random.Chance(0.1f)) {
      const int gift = random.Range(1, 40);
      server->EditPlayer(userId, [&](Player& player) { player.profile.cash += gift; });
      balance.gems += gift;
    }
  }
  EXPECT_GT(accepted, 500);
}

TEST(ServerShopContent, RefusesAShopFileThatCannotBeSold) {
  const std::string good = *base::ReadFile(Config().contentFolder / "shop.json");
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
  };
  for (const auto& [was, becomes] : damages) {
    const TemporaryFolder content;
    std::filesystem::copy(Config().contentFolder, content.Path());
    ASSERT_NE(good.find(was), std::string::npos) << was;
    base::WriteFile(content.Path() / "shop.json", base::ReplaceAll(good, was, becomes));
    EXPECT_THROW(Content::Load(content.Path()), std::runtime_error) << becomes;
  }
  EXPECT_NO_THROW(Content::Load(Config().contentFolder));
}

}  // namespace
}  // namespace server

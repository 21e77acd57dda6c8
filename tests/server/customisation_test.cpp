/*
 * Sends the wire requests for outfits, balls and ad unlocks to a test server and compares the
 * replies with the profile it stores. One test damages copies of the content files and expects
 * loading to refuse them; others send fixed requests to a player prepared by EditPlayer. The last
 * makes a seeded random walk and balances each change in coins and cards against the price ladders
 * in the content. Results are read through Profile, the server's own record, so a reply that
 * claims one thing while the record says another is caught.
 */
#include <random>

#include "base/text.h"
#include "core/records/consumables.h"
#include "core/records/costume_info.h"
#include "core/records/ui_constants.h"
#include "server/content/content.h"
#include "support/temporary_folder.h"
#include "test_server.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

bool Done(const wire::Object& reply) { return reply.GetBool("result"); }

// Starts from the full record that CreateCostume gives and replaces one slot, so the other slots
// hold its defaults. The type is a plain number, which lets the ad test send a type of 9.
SelectedCostumeInfo Item(int type, KitType kit, const std::string& id) {
  return SelectedCostumeInfo::CreateCostume(static_cast<CostumeType>(type)).UpdateItem(kit, id);
}

std::string Costume(int type, KitType kit, const std::string& id) {
  return base::Encode(Item(type, kit, id));
}

std::string Costumes(const std::vector<SelectedCostumeInfo>& costumes) { return base::Encode(costumes); }

TEST(ServerCustomisation, RefusesDataThatBreaksTheLadders) {
  // Each row holds a file name, a piece of its text and the text that takes its place. The first
  // row lifts a stat from 4 to 6, the next two put a level 7 after level 6. The pieces are matched
  // literally, so a change of spacing or numbers in the content files has to be made here too.
  const std::vector<std::tuple<std::string, std::string, std::string>> damages{
      {"customisation.json", R"("power": 4, "accuracy": 3, "curve": 3)",
       R"("power": 6, "accuracy": 3, "curve": 3)"},
      {"customisation.json", R"({"level": 6, "cards": 200, "valueInCoins": 25000})",
       R"({"level": 6, "cards": 200, "valueInCoins": 25000}, {"level": 7, "cards": 300, "valueInCoins": 50000})"},
      {"upgrades.json", R"({"level": 6, "cards": 64, "valueInCoins": 60000})",
       R"({"level": 6, "cards": 64, "valueInCoins": 60000}, {"level": 7, "cards": 99, "valueInCoins": 99999})"},
      {"upgrades.json", R"("VIP": [)", R"("GOLD": [)"},
      {"upgrades.json", R"("104redstripes")", R"("104nosuchitem")"},
      {"upgrades.json", R"("104redstripes")", R"("104goldensash")"},
      {"upgrades.json", R"("777r0royal3x8kt")", R"("777m7magma5s9iu")"},
  };
  for (const auto& [file, was, becomes] : damages) {
    const TemporaryFolder content;
    // A fresh copy for each row keeps one damage from hiding behind another and leaves the real
    // content alone. Without the recursive option, copy takes only the files directly in the
    // folder, not those in subfolders.
    std::filesystem::copy(Config().contentFolder, content.Path());
    const base::Path path = content.Path() / file;
    const std::string text = *base::ReadFile(path);
    // If the piece were not found, ReplaceAll would change nothing and the row would test an
    // undamaged file. The assertion ends the test there instead.
    ASSERT_THAT(text, HasSubstr(was)) << file;
    base::WriteFile(path, base::ReplaceAll(text, was, becomes));
    // It is not enough that loading fails: the exception must be a runtime_error whose message
    // names the damaged file.
    EXPECT_THAT([&] { Content::Load(content.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)))
        << becomes;
  }
}

TEST(ServerCustomisation, APlayerWearsOnlyWhatHeOwnsAndClearsOnlyWhatIsNew) {
  TestServer server;
  // Only the male striker is given the red shirt, so the same id sent for the female striker is
  // something that record does not own. The three unexplored ids are there to be cleared in steps
  // below.
  server->EditPlayer("ann", [](Player& player) {
    player.profile.unexploredAssetList = {"104redstripes", "777k2street7m1a", "105white00000"};
    player.profile.maleStriker.shirt.enabledIds.push_back("104redstripes");
  });
  TestClient& ann = server.InLobby("ann");
  const auto wear = [&](const std::string& costumes, int kit, const std::string& unexplored = "") {
    return Done(ann.Ask("update_user_selected_costume_info", {{"selected_costume_info", costumes},
                                                              {"selected_kit", kit},
                                                              {"update_unexplored_asset", unexplored},
                                                              {"has_costume_tried", true}}));
  };
  const auto shirt = [](int type, const char* id) {
    return SelectedCostumeInfo::CreateCostume(static_cast<CostumeType>(type)).UpdateItem(KitType::SHIRT, id);
  };

  // Not his, a kit type that does not match the id, a keeper's record, a woman's model on a man, no such
  // body.
  EXPECT_FALSE(wear(Costumes({Item(1, KitType::SHIRT, "104goldensash")}), 0));
  EXPECT_FALSE(wear(Costumes({Item(1, KitType::SHORTS, "104redstripes")}), 0));
  EXPECT_FALSE(wear(Costumes({Item(2, KitType::SHIRT, "104redstripes")}), 0));
  EXPECT_FALSE(wear(Costumes({Item(1, KitType::MODEL, "102iqs3ijpwsd")}), 0));
  EXPECT_FALSE(wear("", 2));
  EXPECT_FALSE(wear("{not json", 0));
  // One bad record spoils the rest, and a new unexplored id spoils the lot.
  EXPECT_FALSE(wear(Costumes({shirt(1, "104redstripes"), shirt(3, "104redstripes")}), 0));
  // The red shirt is his, as the accepted request below shows, and would pass alone. But
  // 104goldensash is not in the stored unexplored list, so the whole request is refused: a client
  // may drop ids from that list but not add any.
  EXPECT_FALSE(
      wear(Costumes({Item(1, KitType::SHIRT, "104redstripes")}), 0, R"(["104redstripes", "104goldensash"])"));
  // After a run of refusals the stored outfit and the one sent to the client must encode alike.
  // The next line pins the shirt itself, which is still the one he began with.
  EXPECT_EQ(base::Encode(server.Profile("ann").maleStriker), base::Encode(ann.ReadProfile().maleStriker));
  EXPECT_EQ(server.Profile("ann").maleStriker.shirt.selectedId, "104limestrike");

  EXPECT_TRUE(wear(Costumes({shirt(1, "104redstripes"), shirt(3, "104limestrike")}), 0,
                   R"(["777k2street7m1a", "104redstripes"])"));
  EXPECT_FALSE(wear(Costumes({Item(1, KitType::SHIRT, "104redstripes")}), 0)) << "a repeat changes nothing";
  EXPECT_FALSE(wear(Costumes({Item(1, KitType::MODEL, "102nosuchbody")}), 0));
  // A body named for both records goes on its own, with the rest of the outfit on both.
  EXPECT_TRUE(wear(Costumes({Item(1, KitType::MODEL, "102iqs3ijpwsd"),
                             Item(3, KitType::MODEL, "102iqs3ijpwsd"), shirt(3, "104limestrike")}),
                   1));
  const UserDetails profile = server.Profile("ann");
  // Alone, the woman's body was refused for the man. Sent for both, the request is done, yet the
  // male record keeps its own model and the shirt from the earlier request, and only the female
  // record takes the body.
  EXPECT_EQ(profile.maleStriker.shirt.selectedId, "104redstripes");
  EXPECT_EQ(profile.selectedKitType, 1);
  EXPECT_EQ(profile.maleStriker.model.selectedId, "10252u81v5c00");
  EXPECT_EQ(profile.femaleStriker.model.selectedId, "102iqs3ijpwsd");
  // The client sent these two ids in the reverse order. The stored list keeps its own order and
  // loses only what the client left out, here 105white00000.
  EXPECT_THAT(profile.unexploredAssetList, ElementsAre("104redstripes", "777k2street7m1a"));

  const auto select = [&](const std::string& id, const std::string& unexplored = "") {
    return Done(ann.Ask(
        "update_user_selected_ball_data",
        {{"selected_ball_id", id}, {"update_unexplored_asset", unexplored}, {"has_ball_changed", true}}));
  };
  EXPECT_FALSE(select("777k2street7m1a")) << "not his";
  EXPECT_FALSE(select(Constants::DEFAULT_BALL)) << "in use already";
  // An empty list only removes ids, so it is accepted, and the two that were left are cleared.
  EXPECT_TRUE(select("", "[]"));
  EXPECT_TRUE(server.Profile("ann").unexploredAssetList.empty());
}

TEST(ServerCustomisation, AnAdUnlocksOneCatalogueItemOnce) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  // This operation takes one encoded record, where the request to wear a costume takes a list of
  // them.
  const auto addCostume = [&](const std::string& costume) {
    return Done(ann.Ask("ncadd", {{"newCI", costume}}));
  };
  const auto addBall = [&](const std::string& id) { return Done(ann.Ask("nballA", {{"newBI", id}})); };

  EXPECT_TRUE(addCostume(Costume(1, KitType::GLOVES, "108ice0000000")));
  // The first unlock came in for type 1, this one for type 3. An unlocked item goes to both
  // strikers, as the loop over the outfits below checks, so asking for the other one is already a
  // repeat.
  EXPECT_FALSE(addCostume(Costume(3, KitType::GLOVES, "108ice0000000"))) << "a repeat";
  // The rows are a body, an unknown id, a shirt id in the socks slot, a type of 9, two changed
  // slots in one record, and a list where a record belongs. The last needs its explicit
  // std::string, because the braces deduce a single element type from all entries.
  for (const std::string& refused :
       {Costume(1, KitType::MODEL, "102iqs3ijpwsd"), Costume(1, KitType::SHIRT, "104nosuchitem"),
        Costume(1, KitType::SOCKS, "104goldensash"), Costume(9, KitType::SHIRT, "104goldensash"),
        base::Encode(SelectedCostumeInfo::CreateCostume(CostumeType::MALE_STRIKER)
                         .UpdateItem(KitType::SHIRT, "104goldensash")
                         .UpdateItem(KitType::SHOES, "107gold000000")),
        std::string("[]")}) {
    EXPECT_FALSE(addCostume(refused)) << refused;
  }
  EXPECT_TRUE(addBall("777r0royal3x8kt"));
  EXPECT_FALSE(addBall("777r0royal3x8kt"));
  // What the shop sells for gems is bought there alone.
  EXPECT_FALSE(addCostume(Costume(1, KitType::SHIRT, "104goldensash")));
  EXPECT_FALSE(addBall("777m7magma5s9iu"));
  EXPECT_FALSE(addBall("777nosuchball0"));
  EXPECT_FALSE(addBall(Constants::DEFAULT_BALL));

  const UserDetails profile = server.Profile("ann");
  // Unlocking adds the gloves to the end of both lists but does not put them on: the selected id
  // stays the first one.
  for (const PlayerKitAttributes* outfit : {&profile.maleStriker, &profile.femaleStriker}) {
    EXPECT_THAT(outfit->gloves.enabledIds, ElementsAre("108orange0000", "108ice0000000"));
    EXPECT_EQ(outfit->gloves.selectedId, "108orange0000");
    EXPECT_THAT(outfit->shirt.enabledIds, Not(Contains("104goldensash")));
  }
  const auto& balls = profile.ballDetails;
  // Asserted, not just expected, because the next line reads index 1. Two balls are the one he
  // started with and the one unlocked; neither the repeat nor the refused ids may add a third. The
  // new ball starts with a card count of 1.
  ASSERT_EQ(balls.ballDetailsContent.size(), 2);
  EXPECT_EQ(balls.ballDetailsContent[1].attributeCardsCount, 1);
  EXPECT_EQ(balls.vipBallsCount, 1);
  EXPECT_EQ(balls.selectedBall.id, Constants::DEFAULT_BALL);
}

TEST(ServerCustomisation, TheInventoryListsEveryConsumable) {
  TestServer server;
  // The index into consumables is the consumable's id, so this line has to come back as id 7 with
  // a count of 3. Id 11, checked last, is not set here; its single piece is what a new player
  // holds.
  server->EditPlayer("ann", [](Player& player) { player.consumables[7] = 3; });
  const auto inventory =
      Parse<std::vector<ConsumableObject>>(server.InLobby("ann").Ask("get_inventory"), "inventory_list");
  ASSERT_EQ(inventory.size(), 10);
  EXPECT_THAT(inventory,
              Contains(ConsumableObject{.consumableType = 1, .consumableId = 7, .consumableCount = 3}));
  EXPECT_THAT(inventory,
              Contains(ConsumableObject{.consumableType = 2, .consumableId = 11, .consumableCount = 1}));
}

// What the ladders say the levels between two states of the same item cost.
struct Cost {
  std::int64_t coins = 0;
  std::int64_t cards = 0;
};

// Each step holds the price of reaching its own level, so the level he had is left out and the
// level he has now is counted. From 5 to 6 on a ladder whose level 6 costs 200 cards and 25000
// coins, the sum is just those two. Equal levels cost nothing, and so does a fall, which makes any
// money that left without a level show up as a difference.
Cost CostBetween(int from, int to, const std::vector<StatsLevel>& ladder) {
  Cost cost;
  for (const StatsLevel& step : ladder) {
    if (step.level > from && step.level <= to)
      cost = {cost.coins + step.valueInCoins, cost.cards + step.cards};
  }
  return cost;
}

void ExpectSound(const UserDetails& profile, const Content& content) {
  const auto owns = [](const SelectedAndEnabledIds& slot) {
    // The selected item must be owned exactly once, and the set, which drops duplicates, must be
    // as long as the list. Together they catch an item worn but not owned and an item unlocked
    // twice.
    return std::ranges::count(slot.enabledIds, slot.selectedId) == 1 &&
           std::set(slot.enabledIds.begin(), slot.enabledIds.end()).size() == slot.enabledIds.size();
  };
  for (const PlayerKitAttributes* outfit : {&profile.maleStriker, &profile.femaleStriker}) {
    for (const auto* slot :
         {&outfit->model, &outfit->shirt, &outfit->pant, &outfit->socks, &outfit->shoes, &outfit->gloves}) {
      EXPECT_TRUE(owns(*slot)) << base::Encode(*slot);
    }
  }
  std::set<std::string> balls;
  for (const BallDetailsContent& ball : profile.ballDetails.ballDetailsContent) {
    // insert reports false for an id already seen, so a ball that was added twice fails here.
    EXPECT_TRUE(balls.insert(ball.id).second) << ball.id;
    EXPECT_LE(ball.level, 6);
    for (const int stat : {ball.stats.power, ball.stats.accuracy, ball.stats.curve}) EXPECT_LE(stat, 5);
    EXPECT_THAT(content.customisation.balls, Contains(testing::Field(&BallDetailsContent::id, ball.id)));
  }
  EXPECT_TRUE(balls.contains(profile.ballDetails.selectedBall.id));
  EXPECT_GE(profile.currentCoins, 0);
}

// Thousands of random requests, repeats and double taps among them: whatever the server did, every coin
// and card that left is what the ladders charge for the levels that came, and nothing else moved the money.
TEST(ServerCustomisation, RandomRequestsNeverMakeOrLoseACoin) {
  // The test's own copy of the ladders. The charges below are worked out from it and not from
  // anything that the server replies.
  const Content content = Content::Load(Config().contentFolder);
  TestServer server;
  server->EditPlayer("ann", [](Player& player) {
    // The walk needs coins and cards to spend, or its upgrades would be refused and the count
    // demanded at the end could not be reached.
    player.profile.currentCoins = player.profile.totalCoins = 400'000;
    UserPlayingAttributes& all = player.profile.userPlayingAttributes;
    for (auto* attribute : {&all.power, &all.accuracy, &all.curve, &all.goalKeeping}) attribute->cards = 300;
    player.profile.ballDetails.ballDetailsContent[0].attributeCardsCount = 300;
    player.profile.unexploredAssetList = {"104redstripes", "105white00000", "777k2street7m1a"};
  });
  TestClient& ann = server.InLobby("ann");

  // Ids that name nothing stand beside every real attribute, ball and kit item, so the same
  // requests are tried with good and bad ids.
  std::vector<std::string> items{"junk", "", "301nosuchattr"};
  for (const std::string_view id : UIConstants::attributeIds) items.emplace_back(id);
  for (const BallDetailsContent& ball : content.customisation.balls) items.push_back(ball.id);
  const Kits& kits = content.customisation.kits;
  for (const auto* kit : {&kits.model, &kits.shirt, &kits.pant, &kits.socks, &kits.shoes, &kits.gloves}) {
    for (const KitListDetail& item : kit->listDetails) items.push_back(item.id);
  }

  // The seed is fixed and the standard defines the numbers that mt19937 gives, so with the same
  // content the walk repeats, and the request number in a failure leads to the same request again.
  std::mt19937 random(7);
  const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
  // Types run from 1 to 4. An id that belongs to no kit, such as a ball or junk, leaves the record
  // as CreateCostume made it, so unchanged costumes are sent too.
  const auto costumeOf = [&](const std::string& id) {
    SelectedCostumeInfo costume =
        SelectedCostumeInfo::CreateCostume(static_cast<CostumeType>(1 + random() % 4));
    if (const auto kit = KitTypeOf(id)) costume.UpdateItem(*kit, id);
    return costume;
  };
  const auto request = [&]() -> std::pair<std::string, wire::Object> {
    const std::string id = pick(items);
    switch (random() % 6) {
      case 0:
        return {"customisation_transaction", {{"item_uid", id}, {"type", static_cast<int>(random() % 3)}}};
      case 1:
        return {"update_user_selected_ball_data",
                {{"selected_ball_id", id}, {"update_unexplored_asset", random() % 2 ? "[]" : ""}}};
      case 2:
        // The selected kit runs from -1 to 2. The cast has to come before the subtraction, because
        // random() is unsigned and 0 minus 1 would wrap to a huge number.
        return {"update_user_selected_costume_info",
                {{"selected_costume_info", base::Encode(std::vector{costumeOf(id), costumeOf(pick(items))})},
                 {"selected_kit", static_cast<int>(random() % 4) - 1},
                 {"update_unexplored_asset", random() % 3 ? "" : R"(["104redstripes"])"}}};
      case 3: return {"ncadd", {{"newCI", base::Encode(costumeOf(id))}}};
      case 4: return {"nballA", {{"newBI", id}}};
      default: return {"get_inventory", {}};
    }
  };

  int upgrades = 0, unlocks = 0;
  for (int i = 0; i < 3000; ++i) {
    const UserDetails before = server.Profile("ann");
    auto [operation, params] = request();
    const int taps = random() % 4 == 0 ? 2 : 1;
    // On a double tap both requests go out before a reply is read. Each is put together on a copy,
    // so params is still whole for the second.
    for (int tap = 0; tap < taps; ++tap)
      ann.Send("update_data", wire::Object(params).Put("database_operation_type", operation));
    std::vector<bool> verdicts;
    for (int tap = 0; tap < taps; ++tap) {
      const wire::Object reply = ann.Take(operation);
      ASSERT_EQ(reply.GetInt("ack_message"), 200) << operation;
      if (reply.Contains("result")) verdicts.push_back(Done(reply));
    }
    const UserDetails after = server.Profile("ann");
    SCOPED_TRACE(fmt::format("request {}: {}", i, operation));

    // none_of is true for an empty list as well, so replies without a result, not only refusals,
    // must leave the profile exactly as it was. If one of two taps succeeds, this check is passed
    // over and the sums below judge the pair.
    if (std::ranges::none_of(verdicts, std::identity())) {
      ASSERT_EQ(base::Encode(after), base::Encode(before)) << "a refusal changed the player";
    }
    ExpectSound(after, content);
    // No request of this walk may touch the gems or the lifetime coins: an upgrade lowers
    // currentCoins alone.
    EXPECT_EQ(after.cash, before.cash);
    EXPECT_EQ(after.totalCoins, before.totalCoins);

    // The money that left is the price of the levels that came.
    Cost charged;
    const UserPlayingAttributes &was = before.userPlayingAttributes, &is = after.userPlayingAttributes;
    const Stats& prices = content.customisation.stats;
    // Every attribute is compared with its own ladder. Cards must balance for each one separately,
    // while coins are added up over all of them, since they come from one purse.
    for (const auto& [old, now, ladder] : {std::tuple{&was.power, &is.power, &prices.shotPower},
                                           {&was.accuracy, &is.accuracy, &prices.accuracy},
                                           {&was.curve, &is.curve, &prices.curve},
                                           {&was.goalKeeping, &is.goalKeeping, &prices.goalKeeping}}) {
      const Cost cost = CostBetween(old->playerLevel, now->playerLevel, ladder->levels);
      EXPECT_EQ(old->cards - now->cards, cost.cards);
      charged.coins += cost.coins;
    }
    for (const BallDetailsContent& ball : after.ballDetails.ballDetailsContent) {
      const auto old =
          std::ranges::find(before.ballDetails.ballDetailsContent, ball.id, &BallDetailsContent::id);
      // A ball that was not there before has no level to count from. It must hold a single card,
      // and nothing is added to the charge, so an unlock that took coins would fail the sum below.
      if (old == before.ballDetails.ballDetailsContent.end()) {
        EXPECT_EQ(ball.attributeCardsCount, 1);
        ++unlocks;
        continue;
      }
      const Cost cost = CostBetween(old->level, ball.level, content.upgrades.LadderOf(ball.type));
      EXPECT_EQ(old->attributeCardsCount - ball.attributeCardsCount, cost.cards);
      charged.coins += cost.coins;
    }
    ASSERT_EQ(before.currentCoins - after.currentCoins, charged.coins);
    // Adds one for a request that cost anything, however many levels a double tap bought.
    upgrades += charged.coins > 0;
  }
  // The walk reached the interesting places.
  EXPECT_GT(upgrades, 10);
  EXPECT_GT(unlocks, 3);

  // The restart needs a new login, so a new client is taken here rather than the old reference.
  // What it reads must agree with the profile the restarted server holds.
  server.Restart();
  EXPECT_EQ(base::Encode(server.InLobby("ann").ReadProfile().ballDetails),
            base::Encode(server.Profile("ann").ballDetails));
}

}  // namespace
}  // namespace server

/*
 * Tests how the server unlocks, opens and pays out bags, with a clock that the tests move by hand.
 * Helpers write bags straight into a stored profile and send the three bag requests; the tests
 * then compare replies, stored profiles and the loaded content. A bag goes from locked through
 * unlocking to ready, and reading its cards pays them and empties the slot. Each test builds its
 * own servers, and the loaded content is what they share. The last test keeps a model of the
 * profile beside the server and compares the two after every step.
 */
#include "base/text.h"
#include "core/records/ui_constants.h"
#include "duel.h"
#include "server/content/content.h"
#include "support/temporary_folder.h"

namespace server {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// In seconds, like the Unix times that bag timers hold.
constexpr std::int64_t kHour = 3600;

// Loaded at the first call and then shared. Many expectations are taken from it, while others are
// literal numbers that must fit the bag data, such as 3 hours and 18 gems for a BASIC bag.
const Content& Data() {
  static const Content content = Content::Load(Config().contentFolder);
  return content;
}

// Only the id, type, tier and position vary. A PRO bag made here still says "18" and 300, so tests
// with other kinds show that the server's price does not come from the cost field.
BagDetailsContent Bag(std::string id, std::string type = "BASIC", int tier = 1, int position = 2) {
  return {.tier_type = tier,
          .bagId = std::move(id),
          .bagType = std::move(type),
          .cost = "18",
          .maxCoinReward = 300,
          .lifetimeBagPosition = position};
}

// Puts bags in the player's slots, from the first.
void GiveBags(TestServer& server, const std::string& userId, const std::vector<BagDetailsContent>& bags,
              int gems = 100) {
  server->EditPlayer(userId, [&](Player& player) {
    // Later slots keep what they held. The copy does not check the room, so pass no more bags than
    // the profile has slots, which is four.
    std::ranges::copy(bags, player.profile.bagDetails.bags.begin());
    // Counts the bags passed, including one with an empty id.
    player.profile.bagDetails.bagsCount = static_cast<int>(bags.size());
    player.profile.cash = gems;
  });
}

std::int64_t Now(TestServer& server) { return base::ToUnixSeconds(server.clock.Now()); }

// The clock moves first, so the exchange already takes place at the new time.
void Pass(TestServer& server, std::int64_t seconds) {
  server.clock.Advance(std::chrono::seconds(seconds));
  server.Exchange();
}

const BagDetailsContent& Slot(TestServer& server, const std::string& userId, int slot) {
  // Static, so that the returned reference outlives the call. The next call overwrites it: read
  // the field you need before asking for another slot.
  static UserDetails profile;
  profile = server.Profile(userId);
  return profile.bagDetails.bags.at(slot);
}

wire::Object Unlock(TestClient& client, std::string_view bagId) {
  return client.Ask("unlock_bag", {{"bagId", bagId}});
}
// One command has two uses: it pays gems to make a bag ready at once, or, when rewarded, cuts the
// wait for a watched ad. The cost is merely what the client claims; the server charges its own
// price.
wire::Object Open(TestClient& client, std::string_view bagId, bool rewarded = false, int cost = 18) {
  return client.Ask("open_bag", {{"bagId", bagId}, {"cash", cost}, {"rewarded_bag", rewarded}});
}
wire::Object ReadCards(TestClient& client, std::string_view bagId) {
  return client.Ask("read_cards_details", {{"bagId", bagId}, {"tier", 1}, {"json", "{}"}});
}

// Both parts matter, because a refusal also carries 200 and differs only in its result. Malformed
// requests get 400.
bool Granted(const wire::Object& reply) {
  return reply.GetInt("ack_message") == 200 && reply.GetBool("result");
}

TEST(ServerBags, RefusesToStartOnBagDataThatCannotBePaidOut) {
  // Each pair is a piece of bags.json as it stands and what takes its place. The left side must
  // match the file to the letter, spaces included.
  const std::pair<const char*, const char*> faults[] = {
      {R"("unlockHours": 3)", R"("unlockHours": 0)"},
      {R"("cards": 3)", R"("cards": 0)"},
      {R"("type": "PRO")", R"("type": "GOLD")"},
      {R"("coinsByTier": [300, 600, 1200, 3000])", R"("coinsByTier": [])"},
      {R"("card": "cash", "weight": 10)", R"("card": "coin", "weight": 10)"},
      {"\"777dkg0bo2gc4qw\", \"777k2street7m1a\"", "\"777nosuchball00\", \"777k2street7m1a\""},
      {"\"104limestrike\"", "\"101eb3hb4el99\""},
      {R"("ids": ["2", "3")", R"("ids": ["1", "3")"},
      {R"("least": 2, "most": 5)", R"("least": 5, "most": 2)"},
      {R"("firstBagSeconds": 5)", R"("firstBagSeconds": 0)"},
  };
  for (const auto& [was, becomes] : faults) {
    // A fresh copy per fault, so that every server meets exactly one.
    const TemporaryFolder content;
    std::filesystem::copy(Config().contentFolder, content.Path());
    const base::Path path = content.Path() / "bags.json";
    const std::string text = *base::ReadFile(path);
    // Without this, a pair that no longer matches would leave the file as it was, and the missing
    // exception below would be harder to explain.
    ASSERT_THAT(text, testing::HasSubstr(was));
    base::WriteFile(path, base::ReplaceAll(text, was, becomes));
    // The server is built inside the lambda because its constructor is what must throw.
    EXPECT_THAT([&] { TestServer server({.contentFolder = content.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("bags.json")))
        << becomes;
  }
}

// Follows one bag through its whole life: locked, unlocking, ready, paid out and gone.
TEST(ServerBags, ANewPlayersFirstBagUnlocksInSecondsAndOpensOnceForItsCards) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  const UserDetails before = ann.ReadProfile();
  EXPECT_THAT(before.bagDetails.bags, ElementsAre(Field(&BagDetailsContent::bagId, ""), testing::_,
                                                  testing::_, Field(&BagDetailsContent::bagId, "")));
  // The last argument of Bag, position 1, gives the bag the short first timer instead of its
  // kind's hours. Passing the old cash keeps the gems as they were, for the comparison below.
  GiveBags(server, "ann", {Bag("first", "BASIC", 1, 1)}, before.cash);

  const wire::Object unlocked = Unlock(ann, "first");
  ASSERT_TRUE(Granted(unlocked));
  const auto slots = Unpack<BagDetails>(unlocked);
  ASSERT_THAT(slots.bags, SizeIs(4));
  EXPECT_EQ(slots.bags[0].locked_status, BagDetailsContent::kUnlocking);
  // The field holds the moment at which the timer ends, not the time left.
  EXPECT_EQ(slots.bags[0].timeDuration, Now(server) + Data().bags.firstBagSeconds);

  // Goes exactly to the end of the timer, where opening is free and turns the bag ready.
  Pass(server, Data().bags.firstBagSeconds);
  const wire::Object ready = Open(ann, "first");
  ASSERT_TRUE(Granted(ready));
  EXPECT_EQ(ready.GetInt("cash"), before.cash);
  EXPECT_EQ(Unpack<BagDetails>(ready).bags[0].locked_status, BagDetailsContent::kReady);

  const wire::Object opened = ReadCards(ann, "first");
  ASSERT_TRUE(Granted(opened));
  const UserDetails after = Unpack<UserDetails>(opened);
  // Reading the cards returns the whole profile. Comparing the encoded forms covers every encoded
  // field at once.
  EXPECT_EQ(base::Encode(after), base::Encode(server.Profile("ann")));
  const std::vector<CardDetailsContent>& cards = after.bagDetails.cards;
  ASSERT_THAT(cards, SizeIs(Data().bags.Find("BASIC")->cards));
  EXPECT_EQ(cards[0].cardType, UIConstants::BAG_CARD_COIN);
  const int coins = std::stoi(cards[0].value);
  // The bag's maxCoinReward is 300, so the coin card holds between half of it and all of it.
  EXPECT_GE(coins, 150);
  EXPECT_LE(coins, 300);
  EXPECT_EQ(after.currentCoins - before.currentCoins, coins);
  EXPECT_EQ(after.totalCoins - before.totalCoins, coins);
  EXPECT_EQ(after.bagDetails.bags[0].bagId, "");
  EXPECT_EQ(after.bagDetails.bagsCount, 0);

  // A bag opens once, and its cards stay paid.
  const wire::Object again = ReadCards(ann, "first");
  // The repeat is refused in good order and not treated as malformed.
  EXPECT_EQ(again.GetInt("ack_message"), 200);
  EXPECT_FALSE(again.GetBool("result"));
  EXPECT_EQ(base::Encode(server.Profile("ann")), base::Encode(after));
}

// Raises all four attributes and every ball to level 6 and gives both strikers all clothes, so
// that cards for them would be worthless. Coins, gems and consumables are what may remain.
TEST(ServerBags, NoCardIsForWhatIsMaxedOrOwnedAlready) {
  TestServer server;
  server->EditPlayer("ann", [](Player& player) {
    UserDetails& profile = player.profile;
    for (UserPlayingAttributesContent* attribute :
         {&profile.userPlayingAttributes.power, &profile.userPlayingAttributes.accuracy,
          &profile.userPlayingAttributes.curve, &profile.userPlayingAttributes.goalKeeping}) {
      attribute->playerLevel = 6;
    }
    // Takes the balls from the content, so that none is missing and could be dealt as new.
    profile.ballDetails.ballDetailsContent = Data().customisation.balls;
    for (BallDetailsContent& ball : profile.ballDetails.ballDetailsContent) ball.level = 6;
    const Kits& kits = Data().customisation.kits;
    for (PlayerKitAttributes* outfit : {&profile.maleStriker, &profile.femaleStriker}) {
      for (const auto& [owned, items] : {std::pair{&outfit->shirt, &kits.shirt},
                                         {&outfit->pant, &kits.pant},
                                         {&outfit->socks, &kits.socks},
                                         {&outfit->shoes, &kits.shoes},
                                         {&outfit->gloves, &kits.gloves}}) {
        owned->enabledIds.clear();
        for (const KitListDetail& item : items->listDetails) owned->enabledIds.push_back(item.id);
      }
    }
  });
  std::vector<BagDetailsContent> bags;
  for (const char* type : {"BASIC", "ADVANCE", "PRO", "PRO"}) {
    // The size is read before the bag is added: the four bags get ids "0" to "3" and tiers 1 to 4,
    // and fill all slots.
    bags.push_back(Bag(fmt::format("{}", bags.size()), type, static_cast<int>(bags.size()) + 1));
    // Ready from the start, so no timer or payment for opening disturbs the gems counted below.
    bags.back().locked_status = BagDetailsContent::kReady;
  }
  GiveBags(server, "ann", bags);
  TestClient& ann = server.InLobby("ann");
  const UserDetails before = server.Profile("ann");
  std::map<std::string, int> gems;
  for (const BagDetailsContent& bag : bags) {
    const wire::Object reply = ReadCards(ann, bag.bagId);
    ASSERT_TRUE(Granted(reply));
    const auto cards = Unpack<UserDetails>(reply).bagDetails.cards;
    EXPECT_THAT(cards, SizeIs(Data().bags.Find(bag.bagType)->cards));
    for (const CardDetailsContent& card : cards) {
      EXPECT_THAT(card.cardType, testing::AnyOf("coin", "cash", "consumable")) << card.cardId;
      // Added up by card id, so that the end of the test can show that a single gem card exists.
      if (card.cardType == "cash") gems[card.cardId] += std::stoi(card.value);
    }
  }
  const UserDetails after = server.Profile("ann");
  EXPECT_EQ(base::Encode(after.userPlayingAttributes), base::Encode(before.userPlayingAttributes));
  EXPECT_EQ(base::Encode(after.ballDetails), base::Encode(before.ballDetails));
  EXPECT_EQ(base::Encode(after.maleStriker), base::Encode(before.maleStriker));
  EXPECT_THAT(after.unexploredAssetList, IsEmpty());
  // Needs at least one gem card among the four bags, as an empty map does not match. Its sum must
  // explain the whole change in gems.
  EXPECT_THAT(gems, ElementsAre(Pair(Data().bags.gemCardId, after.cash - before.cash)));
}

// Seconds left on an unlocking bag, and the gems that opening it then costs. A device whose clock runs up to
// two minutes fast ends its countdown that early, and its request to make the bag ready is no purchase.
TEST(ServerBags, ChargesForOpeningNowByTheWholeMinutesLeftOnItsOwnClock) {
  // The prices fit one gem for every ten minutes begun, counted in whole minutes: 630 s are 10
  // minutes and cost 1, 660 s are 11 and cost 2, and 2 h 5 min are 125 and cost 13. Up to 120 s
  // left is free, and 121 s costs 1.
  const struct {
    std::int64_t secondsLeft;
    int gems;
  } cases[] = {{-kHour, 0},    {3, 0},   {59, 0},  {61, 0},  {120, 0}, {121, 1},
               {5 * 60, 1},    {599, 1}, {600, 1}, {630, 1}, {660, 2}, {2 * kHour + 5 * 60, 13},
               {3 * kHour, 18}};
  for (const auto& [secondsLeft, gems] : cases) {
    // A new server per case, so that every bag is opened with the same 100 gems.
    TestServer server;
    GiveBags(server, "ann", {Bag("bag")});
    server->EditPlayer("ann", [&](Player& player) {
      BagDetailsContent& bag = player.profile.bagDetails.bags[0];
      bag.locked_status = BagDetailsContent::kUnlocking;
      // Set directly and by the server's clock. A negative value stands for a timer that ended an
      // hour ago.
      bag.timeDuration = Now(server) + secondsLeft;
    });
    const wire::Object reply = Open(server.InLobby("ann"), "bag");
    ASSERT_TRUE(Granted(reply)) << secondsLeft;
    // Open claims a cost of 18 in every case, yet the charge must follow the table.
    EXPECT_EQ(reply.GetInt("cash"), 100 - gems) << secondsLeft;
    EXPECT_EQ(Slot(server, "ann", 0).locked_status, BagDetailsContent::kReady);
  }

  // A locked bag costs its kind's full price.
  for (const char* type : {"BASIC", "ADVANCE", "PRO"}) {
    TestServer server;
    GiveBags(server, "ann", {Bag("bag", type)});
    EXPECT_EQ(Open(server.InLobby("ann"), "bag").GetInt("cash"), 100 - Data().bags.Find(type)->openNowGems);
  }
}

TEST(ServerBags, RefusesWhatIsNotHisOutOfTurnRepeatedOrUnaffordableAndChangesNothing) {
  TestServer server;
  GiveBags(server, "bob", {Bag("bobs")});
  // PRO takes 12 hours, which at one gem per ten minutes is 72, so 71 gems are just one short.
  // They are still enough for the BASIC bag bought at the end.
  GiveBags(server, "ann", {Bag("locked"), Bag("other"), Bag("pro", "PRO")}, 71);
  TestClient& ann = server.InLobby("ann");
  // Occupies the one timer that may run at a time, which the refusals below depend on.
  ASSERT_TRUE(Granted(Unlock(ann, "locked")));
  // Taken after the permitted unlock, so any later difference comes from a request that should
  // have been refused.
  const std::string stored = base::Encode(*server->FindPlayer("ann"));
  const std::string bobs = base::Encode(*server->FindPlayer("bob"));

  // Held as functions so that the loop sends them one by one. As none may change anything, they
  // all meet the same state.
  const std::vector<std::pair<std::string, std::function<wire::Object()>>> refusals{
      {"another's bag", [&] { return Open(ann, "bobs"); }},
      {"another's bag to read", [&] { return ReadCards(ann, "bobs"); }},
      {"an empty slot", [&] { return Unlock(ann, ""); }},
      {"no such bag", [&] { return Unlock(ann, "nothing"); }},
      {"a second unlock", [&] { return Unlock(ann, "other"); }},
      {"an unlock of a running timer", [&] { return Unlock(ann, "locked"); }},
      {"a skip of a locked bag while another unlocks", [&] { return Open(ann, "other", true, 0); }},
      {"too few gems", [&] { return Open(ann, "pro"); }},
      {"cards of a bag that is not ready", [&] { return ReadCards(ann, "locked"); }},
  };
  for (const auto& [what, ask] : refusals) {
    const wire::Object reply = ask();
    EXPECT_EQ(reply.GetInt("ack_message"), 200) << what;
    EXPECT_FALSE(reply.GetBool("result")) << what;
    // A refusal holds ack_message and result and nothing else, so no bag or profile data comes
    // with it.
    EXPECT_EQ(reply.Size(), 2) << what;
  }
  // A negative cost, a text in place of a bool and a number in place of an id are errors of form.
  // They get 400 although the bag exists and could be opened.
  for (const wire::Object& malformed :
       {wire::Object{{"bagId", "other"}, {"cash", -5}, {"rewarded_bag", false}},
        wire::Object{{"bagId", "other"}, {"cash", 18}, {"rewarded_bag", "yes"}},
        wire::Object{{"bagId", 7}, {"cash", 18}, {"rewarded_bag", false}}}) {
    EXPECT_EQ(ann.Ask("open_bag", malformed).GetInt("ack_message"), 400);
  }
  EXPECT_EQ(base::Encode(*server->FindPlayer("ann")), stored);
  EXPECT_EQ(base::Encode(*server->FindPlayer("bob")), bobs);

  // A double tap on open-now pays once.
  ASSERT_TRUE(Granted(Open(ann, "other")));
  // The first tap has made the bag ready, so the second is refused and 71 - 18 = 53 gems remain.
  EXPECT_FALSE(Open(ann, "other").GetBool("result"));
  EXPECT_EQ(server.Profile("ann").cash, 71 - 18);
}

TEST(ServerBags, ARewardedAdCutsTheWaitOnceAnAdLong) {
  // Widened before the multiplication, so the product and the sums with Unix times stay in 64
  // bits.
  const std::int64_t skip = std::int64_t{Data().rewards.bagSkipMinutes} * 60;
  TestServer server;
  GiveBags(server, "ann", {Bag("locked"), Bag("short")});
  TestClient& ann = server.InLobby("ann");

  // A locked bag starts unlocking, already cut.
  ASSERT_TRUE(Granted(Open(ann, "locked", true, 0)));
  EXPECT_EQ(Slot(server, "ann", 0).locked_status, BagDetailsContent::kUnlocking);
  // The full 3 hours of a BASIC bag less one cut: one request both starts the timer and shortens
  // it.
  EXPECT_EQ(Slot(server, "ann", 0).timeDuration, Now(server) + 3 * kHour - skip);
  // An ad straight after the last is refused, and the timer stays where it was.
  EXPECT_FALSE(Open(ann, "locked", true, 0).GetBool("result"));
  EXPECT_EQ(Slot(server, "ann", 0).timeDuration, Now(server) + 3 * kHour - skip);

  // Waits exactly the spacing, after which the next ad must count.
  Pass(server, Data().bags.skipSpacingSeconds);
  ASSERT_TRUE(Granted(Open(ann, "locked", true, 0)));
  // Measured from the present clock, the end is nearer by two cuts and by the spacing that has
  // just passed.
  EXPECT_EQ(Slot(server, "ann", 0).timeDuration,
            Now(server) + 3 * kHour - 2 * skip - Data().bags.skipSpacingSeconds);

  // A cut past the end makes the bag ready, and costs nothing.
  server->EditPlayer(
      "ann", [&](Player& player) { player.profile.bagDetails.bags[0].timeDuration = Now(server) + skip; });
  // The timer had exactly one cut left. The spacing brings it below that, so the next cut reaches
  // past the end.
  Pass(server, Data().bags.skipSpacingSeconds);
  ASSERT_TRUE(Granted(Open(ann, "locked", true, 0)));
  EXPECT_EQ(Slot(server, "ann", 0).locked_status, BagDetailsContent::kReady);
  // The 100 gems from GiveBags are untouched after three granted cuts.
  EXPECT_EQ(server.Profile("ann").cash, 100);
}

TEST(ServerBags, ATimerRunsOnAcrossARestartAndTheClockDecidesThePrice) {
  const TemporaryFolder folder;
  // The data folder is where the profile and its timer outlive the restart.
  TestServer server({.dataFolder = folder.Path()});
  GiveBags(server, "ann", {Bag("long", "PRO")});
  ASSERT_TRUE(Granted(Unlock(server.InLobby("ann"), "long")));
  // The 12 hours of a PRO bag.
  const std::int64_t end = Now(server) + 12 * kHour;
  EXPECT_EQ(Slot(server, "ann", 0).timeDuration, end);

  server.Restart();
  server.clock.Advance(std::chrono::hours(9) + std::chrono::minutes(55));
  // Enters the lobby again, since the earlier client belongs to the time before the restart. It
  // claims the full 72 gems, but 125 minutes are left and 13 are charged.
  const wire::Object reply = Open(server.InLobby("ann"), "long", false, 72);
  ASSERT_TRUE(Granted(reply));
  // 2 h 5 min left.
  EXPECT_EQ(reply.GetInt("cash"), 100 - 13);
}

TEST(ServerBags, AWonBagTakesTheFirstEmptySlot) {
  TestServer server({.botSkill = 0});
  // Both players get the same slots because either may win. The empty id leaves a gap at index 1,
  // ahead of the free slot at index 3.
  for (const char* userId : {"ann", "bob"}) GiveBags(server, userId, {Bag("a"), Bag(""), Bag("c")});
  Duel duel(server);
  duel.Play("G-G-G-");
  const std::string winner = duel.Winner().userId;

  const BagDetails slots = server.Profile(winner).bagDetails;
  ASSERT_THAT(slots.bags, SizeIs(4));
  EXPECT_EQ(slots.bags[0].bagId, "a");
  EXPECT_NE(slots.bags[1].bagId, "");
  EXPECT_EQ(slots.bags[2].bagId, "c");
  EXPECT_EQ(slots.bags[3].bagId, "");
  // GiveBags had already stored 3, counting the empty one, so a plain increment would end at 4.
  // The number has to match the filled slots.
  EXPECT_EQ(slots.bagsCount, 3);
  const BagKind* kind = Data().bags.Find(slots.bags[1].bagType);
  // An assertion that stops the test, because the pointer is dereferenced below.
  ASSERT_TRUE(kind);
  EXPECT_EQ(slots.bags[1].cost, std::to_string(kind->openNowGems));
  // Tiers count from 1 and the list from 0, so tier 1 reads the first amount.
  EXPECT_EQ(slots.bags[1].maxCoinReward, kind->coinsByTier.at(slots.bags[1].tier_type - 1));
}

// Searches all five kinds of clothes, because a card's id alone does not tell the kind.
bool Owns(const PlayerKitAttributes& outfit, const std::string& id) {
  return std::ranges::any_of(
      std::array{&outfit.shirt, &outfit.pant, &outfit.socks, &outfit.shoes, &outfit.gloves},
      [&](const SelectedAndEnabledIds* clothes) {
        return std::ranges::find(clothes->enabledIds, id) != clothes->enabledIds.end();
      });
}

// What the cards of a bag must have added to the profile before it.
void ExpectPaid(const UserDetails& before, const UserDetails& after, const BagDetailsContent& bag) {
  // Adds up the cards by type and id, then compares the sums with the change between the two
  // profiles. The cards are read from `after`, so it must be the profile that came with this bag's
  // cards.
  std::int64_t coins = 0;
  int gems = 0;
  std::map<std::string, int> attributeCards, ballCards;
  for (const CardDetailsContent& card : after.bagDetails.cards) {
    const int amount = std::stoi(card.value);
    EXPECT_GT(amount, 0);
    if (card.cardType == UIConstants::BAG_CARD_COIN) {
      EXPECT_LE(amount, bag.maxCoinReward);
      coins += amount;
    } else if (card.cardType == UIConstants::BAG_CARD_CASH) {
      gems += amount;
    } else if (card.cardType == UIConstants::BAG_CARD_PLAYER_ATTRIBUTE) {
      // Added and not assigned, as one id may be on several cards.
      attributeCards[card.cardId] += amount;
    } else if (card.cardType == UIConstants::BAG_CARD_BALL_ATTRIBUTE) {
      ballCards[card.cardId] += amount;
    } else if (card.cardType == UIConstants::BAG_CARD_ASSET) {
      // Clothes are paid to both strikers. A card is pointless only if both had the item before;
      // if one lacked it, the card is fine.
      EXPECT_FALSE(Owns(before.maleStriker, card.cardId) && Owns(before.femaleStriker, card.cardId));
      EXPECT_TRUE(Owns(after.maleStriker, card.cardId) && Owns(after.femaleStriker, card.cardId));
      EXPECT_THAT(after.unexploredAssetList, Contains(card.cardId));
    }
  }
  // Exact equality, so coins or gems that no card explains fail as well as missing ones.
  EXPECT_EQ(after.currentCoins, before.currentCoins + coins);
  EXPECT_EQ(after.totalCoins, before.totalCoins + coins);
  EXPECT_EQ(after.cash, before.cash + gems);
  const auto attributes = [](const UserDetails& profile) {
    const UserPlayingAttributes& all = profile.userPlayingAttributes;
    // Must be in the order of UIConstants::attributeIds, since the loop below pairs them by index.
    return std::array{all.power.cards, all.accuracy.cards, all.curve.cards, all.goalKeeping.cards};
  };
  for (std::size_t index = 0; index < UIConstants::attributeIds.size(); ++index) {
    // An attribute without a card reads as 0 from the map, so this also checks that it has not
    // changed.
    EXPECT_EQ(attributes(after)[index],
              attributes(before)[index] + attributeCards[std::string(UIConstants::attributeIds[index])]);
  }
  const auto ballCount = [](const UserDetails& profile, const std::string& id) {
    const auto& balls = profile.ballDetails.ballDetailsContent;
    const auto ball = std::ranges::find(balls, id, &BallDetailsContent::id);
    // A ball the player does not own yet counts as 0 cards, so the first cards of a new ball can
    // be compared too.
    return ball == balls.end() ? 0 : ball->attributeCardsCount;
  };
  for (const auto& [id, count] : ballCards)
    EXPECT_EQ(ballCount(after, id), ballCount(before, id) + count) << id;
}

// Thousands of requests at random: repeats, double taps, ids of nobody's and another's bag, clock jumps,
// restarts and new bags. After each one, every balance is what the granted replies add up to.
TEST(ServerBags, RandomRequestsKeepEveryBalanceInStep) {
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path()}, 7);
  // A fixed seed, so the test draws its requests from the same sequence in every run.
  base::Random random(11);
  GiveBags(server, "bob", {Bag("bobs")});
  const std::string bobs = base::Encode(*server->FindPlayer("bob"));
  // A pointer, because a restart needs a new client in its place.
  TestClient* ann = &server.InLobby("ann");
  server->EditPlayer("ann", [](Player& player) { player.profile.cash = 400; });

  // The model. It changes by granted replies, and by the wins that the test itself writes into the
  // store.
  UserDetails expected = server.Profile("ann");
  std::set<std::string> opened;
  int bagsGiven = 0;
  // Built anew for every draw, as slots and opened bags change. It mixes ann's bags with
  // another's, an empty id, one that was never given and those already opened.
  const auto ids = [&] {
    std::vector<std::string> known{"bobs", "", "never"};
    for (const BagDetailsContent& bag : expected.bagDetails.bags) known.push_back(bag.bagId);
    std::ranges::copy(opened, std::back_inserter(known));
    return known;
  };
  const auto bagOf = [&](const std::string& bagId) {
    // Returns a copy of what the slot held before the request. The id has to be in a slot, since
    // the result of the search is dereferenced at once.
    return *std::ranges::find(expected.bagDetails.bags, bagId, &BagDetailsContent::bagId);
  };

  // Outlives the step so that it can be sent again. If the very first step is a repeat, it finds
  // zeros, and a `what` of 0 is a win.
  struct {
    int what;
    std::string bagId;
    bool rewarded;
    int cost;
  } last{};
  for (int step = 0; step < 1500; ++step) {
    SCOPED_TRACE(step);
    enum { kOther, kUnlock, kOpen, kRead } asked = kOther;
    // A double tap sends the last request again at once.
    if (!random.Chance(0.2f))
      last = {random.Range(0, 100), random.Pick(ids()), random.Chance(0.4f), random.Range(0, 80)};
    const auto& [what, bagId, rewarded, cost] = last;
    // Steps that send no request keep this reply, so the checks of a granted one are passed over.
    wire::Object reply{{"result", false}};
    // Out of 100 draws, 8 are wins, 5 clock jumps, 2 restarts, 20 unlocks, 25 openings and 40
    // readings.
    if (what < 8) {
      // A win.
      server->EditPlayer("ann", [&](Player& player) {
        for (BagDetailsContent& slot : player.profile.bagDetails.bags) {
          // With all slots full nothing is given and bagsGiven stays put, so the ids run on
          // without gaps and never repeat.
          if (!slot.bagId.empty()) continue;
          const char* type = std::array{"BASIC", "ADVANCE", "PRO"}[random.Range(0, 3)];
          // Tiers run from 1 to 4 and positions from 1 to 2, so some bags have the short first
          // timer.
          slot = Bag(fmt::format("bag{}", ++bagsGiven), type, random.Range(1, 5), random.Range(1, 3));
          // Replaces the 300 from Bag with the real limit of this type and tier, against which
          // ExpectPaid checks the coins.
          slot.maxCoinReward = Data().bags.Find(type)->coinsByTier.at(slot.tier_type - 1);
          ++player.profile.bagDetails.bagsCount;
          break;
        }
      });
      // No reply reports this win, so the model copies it from the store.
      expected.bagDetails = server.Profile("ann").bagDetails;
    } else if (what < 13) {
      server.clock.Advance(std::chrono::minutes(random.Range(1, 6 * 60)));
    } else if (what < 15) {
      server.Restart();
      ann = &server.InLobby("ann");
    } else if (what < 35) {
      asked = kUnlock;
      reply = Unlock(*ann, bagId);
    } else if (what < 60) {
      asked = kOpen;
      reply = Open(*ann, bagId, rewarded, cost);
    } else {
      asked = kRead;
      reply = ReadCards(*ann, bagId);
    }
    // Up to 7 s, short enough to land before or after the end of a first bag's timer.
    if (random.Chance(0.3f)) server.clock.Advance(std::chrono::seconds(random.Range(0, 8)));

    // Read after everything in this step has happened, and checked whether or not the request was
    // granted.
    const UserDetails stored = server.Profile("ann");
    ASSERT_THAT(stored.bagDetails.bags, SizeIs(4));
    ASSERT_EQ(stored.bagDetails.bagsCount, std::ranges::count_if(stored.bagDetails.bags, [](const auto& bag) {
                return !bag.bagId.empty();
              }));
    // At most one bag may be unlocking at a time.
    ASSERT_LE(std::ranges::count(stored.bagDetails.bags, BagDetailsContent::kUnlocking,
                                 &BagDetailsContent::locked_status),
              1);
    ASSERT_GE(stored.cash, 0);
    if (reply.GetBool("result")) {
      ASSERT_NE(asked, kOther);
      // Ids given by a win start with "bag". The empty id, "never" and bob's "bobs" do not, so
      // none of them may ever be granted.
      ASSERT_TRUE(bagId.starts_with("bag"));
      const BagDetailsContent bag = bagOf(bagId);
      if (asked == kUnlock) {
        ASSERT_EQ(bag.locked_status, BagDetailsContent::kLocked);
        expected.bagDetails = Unpack<BagDetails>(reply);
      } else if (asked == kOpen) {
        // A bag that is already ready has nothing left to pay for, so opening it again must be
        // refused.
        ASSERT_NE(bag.locked_status, BagDetailsContent::kReady);
        // Never more than a locked bag of its kind costs.
        const int paid = expected.cash - reply.GetInt("cash");
        ASSERT_GE(paid, 0);
        ASSERT_LE(paid, Data().bags.Find(bag.bagType)->openNowGems);
        expected.cash -= paid;
        expected.bagDetails = Unpack<BagDetails>(reply);
      } else {
        ASSERT_EQ(bag.locked_status, BagDetailsContent::kReady);
        // insert reports false for an id that is already there, which would mean that a bag was
        // paid out twice.
        ASSERT_TRUE(opened.insert(bagId).second);
        const UserDetails after = Unpack<UserDetails>(reply);
        ASSERT_THAT(after.bagDetails.cards, SizeIs(Data().bags.Find(bag.bagType)->cards));
        // Runs before the model is replaced, because it needs the balances from before the cards.
        ExpectPaid(expected, after, bag);
        // The expectations in ExpectPaid do not stop the test. This does, at the first step that
        // went wrong.
        ASSERT_FALSE(HasFailure());
        expected = after;
      }
    }
    // A refused request leaves the model alone, so this also shows that refusals change nothing in
    // the store.
    ASSERT_EQ(base::Encode(stored), base::Encode(expected));
  }
  // Guards against a run in which nearly everything was refused and the checks above had little to
  // do.
  EXPECT_GT(opened.size(), 20);
  EXPECT_EQ(base::Encode(*server->FindPlayer("bob")), bobs);
}

}  // namespace
}  // namespace server

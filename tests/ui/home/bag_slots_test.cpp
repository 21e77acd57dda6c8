#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "base/clock.h"
#include "base/files.h"
#include "base/record.h"
#include "base/text.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "support/game/bag_records.h"
#include "support/game/home_fixture.h"
#include "support/game/label_fit.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/practice_flows.h"
#include "support/game/result_flows.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "ui/home/bags/bag_state.h"
#include "ui/home/bags/bags_manager.h"
#include "ui/home/bags/skip_button.h"
#include "ui/home/home_data.h"
#include "ui/language/current_language.h"

namespace {

using namespace std::chrono_literals;
using HomeScreen::BagsManager;

BagDetailsContent Empty() { return BagDetailsContent(); }

class BagSlots : public HomeFixture {
 protected:
  void ArriveWith(std::vector<BagDetailsContent> bags, int gems = 100) {
    Arrive([&](UserDetails& profile) {
      profile.bagDetails.bags = bags;
      profile.cash = gems;
    });
    game.WaitFor("emptySlot");
    game.Wait(0.5f);
  }

  // A list that only the client holds, as when its clock or its cache disagrees with the server.
  void ClientHolds(std::vector<BagDetailsContent> bags) {
    player.bagDetails.bags = std::move(bags);
    BagsManager::Instance()->CreateBags();
    game.Wait(1);
  }

  // What the bag family does with a reply: store the new list, then tell the row.
  void ServerSays(std::vector<BagDetailsContent> bags, void (BagsManager::*receive)(bool),
                  bool result = true) {
    player.bagDetails.bags = std::move(bags);
    ((*BagsManager::Instance()).*receive)(result);
    game.Wait(0.3f);
  }
};

namespace UIData = DataManager::UIData;
using HomeScreen::Status;

constexpr char kUnlockSent[] = "Send bag unlock request";
constexpr char kReadySent[] = "Send bag ready request";
constexpr char kOpenSent[] = "Send bag open request";

// A screen that covered the home screen, and may have brought a bag, has it refresh its slots.
TEST_F(BagSlots, ARefreshedHomeScreenShowsABagThatCameMeanwhile) {
  ArriveWith({});
  player.bagDetails.bags = {Bag("b1", "BASIC", 0), Empty(), Empty(), Empty()};
  game.Wait(0.5f);
  EXPECT_FALSE(game.IsShown("lockedSlot"));
  game.Find("homeScreen").Get<HomeScreen::HomeData>()->Refresh();
  game.WaitFor("lockedSlot");
}

TEST_F(BagSlots, TimesPricesAndSkipLabelsReadAsThePlayerExpects) {
  ArriveWith({});
  const struct {
    std::int64_t secondsLeft;
    std::string text;
    int gems;
  } waits[] = {{-5, "0sec", 0},      {0, "0sec", 0},        {29, "29sec", 0},
               {59, "59sec", 0},     {61, "0h 1min", 0},    {120, "0h 2min", 0},
               {121, "0h 2min", 1},  {599, "0h 9min", 1},   {630, "0h 10min", 1},
               {660, "0h 11min", 2}, {7500, "2h 5min", 13}, {86400 + 60, "24h 1min", 1}};
  for (const auto& [secondsLeft, text, gems] : waits) {
    EXPECT_EQ(BagState::RemainingTimeText(secondsLeft), text) << secondsLeft;
    EXPECT_EQ(BagState::UnlockingPrice(secondsLeft), gems) << secondsLeft;
  }
  // A locked bag's price goes by its type, also for the account's first bag, which unlocks in seconds.
  const struct {
    int type;
    bool isFirst;
    int gems;
    std::string unlockTime;
  } bags[] = {{0, false, 18, "3h"},
              {1, false, 48, "8h"},
              {2, false, 72, "12h"},
              {7, false, 72, "12h"},
              {0, true, 18, "5s"}};
  for (const auto& [type, isFirst, gems, unlockTime] : bags) {
    HomeScreen::BagSlotData record("bag");
    record.type = type;
    record.second5Bag = isFirst;
    EXPECT_EQ(BagState::GetGemsToOpen(type, true), gems) << type;
    EXPECT_EQ(BagState::GetUnlockTime(record), unlockTime) << type;
  }
  // The same times as each language writes hours and seconds.
  HomeScreen::BagSlotData pro("bag");
  pro.type = 2;
  HomeScreen::BagSlotData first("bag");
  first.second5Bag = true;
  for (const auto& [locale, hours, seconds] :
       {std::tuple{"fr", "12\u00A0h", "5\u00A0s"}, std::tuple{"ru", "12 ч", "5 сек"}}) {
    ASSERT_TRUE(engine::SelectLocale(locale));
    EXPECT_EQ(BagState::GetUnlockTime(pro), hours) << locale;
    EXPECT_EQ(BagState::GetUnlockTime(first), seconds) << locale;
  }
  ASSERT_TRUE(engine::SelectLocale("en"));
  const struct {
    int minutes;
    std::string label;
  } skips[] = {{45, "Skip\n45 minutes"}, {59, "Skip\n59 minutes"},  {60, "Skip\n1 hour"},
               {61, "Skip\n1 hr 1 min"}, {90, "Skip\n1 hr 30 min"}, {180, "Skip\n3 hours"}};
  for (const auto& [minutes, label] : skips) EXPECT_EQ(SkipButton::GetAppropriateTimeString(minutes), label);
}

TEST_F(BagSlots, TheRowAlwaysHoldsFourSlotsAndPlansTheRightNotification) {
  ArriveWith({});
  using Type = BagsManager::NotificationType;
  // Ten seconds from when the player leaves, or when the unlocking bag is done.
  constexpr std::optional<std::chrono::seconds> soon = 10s, end = std::nullopt;
  struct Due {
    Type type;
    std::optional<std::chrono::seconds> fromNow;
  };
  BagDetailsContent nameless = Bag("", "PRO", 2);
  const struct {
    std::vector<BagDetailsContent> bags;
    std::vector<Status> statuses;
    std::optional<Due> notification;
  } cases[] = {
      {{}, {Status::EMPTY, Status::EMPTY, Status::EMPTY, Status::EMPTY}, std::nullopt},
      {{nameless}, {Status::EMPTY, Status::EMPTY, Status::EMPTY, Status::EMPTY}, std::nullopt},
      {{Bag("a", "BASIC", 1, 3h), Empty(), Empty(), Empty()},
       {Status::UNLOCKED, Status::EMPTY, Status::EMPTY, Status::EMPTY},
       Due{Type::Bag_available, end}},
      {{Bag("a", "BASIC", 0), Empty(), Bag("b", "PRO", 0), Empty()},
       {Status::LOCKED, Status::EMPTY, Status::LOCKED, Status::EMPTY},
       Due{Type::Bag_forgot_to_unlock, soon}},
      {{Bag("a", "BASIC", 2), Bag("b", "PRO", 1, 3h)},
       {Status::READY, Status::UNLOCKED, Status::EMPTY, Status::EMPTY},
       Due{Type::Bag_available, soon}},
      {{Bag("a", "BASIC", 0), Bag("b", "BASIC", 0), Bag("c", "BASIC", 0), Bag("d", "BASIC", 0),
        Bag("e", "PRO", 2), Bag("f", "PRO", 2)},
       {Status::LOCKED, Status::LOCKED, Status::LOCKED, Status::LOCKED},
       Due{Type::Bag_forgot_to_unlock, soon}},
  };
  const auto& row = BagsManager::Instance();
  for (const auto& [bags, statuses, notification] : cases) {
    player.bagDetails.bags = bags;
    row->CreateBags();
    game.Frames(2);
    std::vector<Status> shown;
    for (const auto& slot : row->SlotCards()) shown.push_back(slot->GetStatus());
    EXPECT_EQ(shown, statuses) << bags.size();
    const auto planned = row->UpdateNotificationForBags();
    ASSERT_EQ(planned.has_value(), notification.has_value()) << bags.size();
    if (!planned) continue;
    const base::TimePoint due = notification->fromNow ? game.Clock().Now() + *notification->fromNow
                                                      : base::ManualClock::kDefaultStart + 3h;
    EXPECT_EQ(planned->type, notification->type) << bags.size();
    EXPECT_EQ(planned->time, due) << bags.size();
  }
  // A type that the client does not know is the best bag.
  player.bagDetails.bags = {Bag("a", "MYSTERY", 0)};
  row->CreateBags();
  EXPECT_EQ(row->SlotCards()[0]->Data().type, 2);
}

TEST_F(BagSlots, ALockedBagStartsUnlockingOnceFromItsPrompt) {
  ArriveWith({Bag("first", "BASIC", 0, 0s, 1), Empty(), Empty(), Empty()});
  UIData::bagSkipTimeInMinutes = 30;
  EXPECT_EQ(game.TextOf("lockedSlot"), "Tier 2 5s");
  game.Tap("lockedSlot");
  game.WaitFor("bagPrompt");
  EXPECT_TRUE(game.Shows("Bag unlock takes: 5s"));
  EXPECT_TRUE(game.Shows("3 cards"));
  // Its seconds are shorter than any skip.
  EXPECT_FALSE(game.IsShown("bagPrompt/skipButton"));

  LogCapture log;
  game.Tap("bagPrompt/featureButton");
  // A second tap of an impatient thumb finds the button asleep.
  EXPECT_FALSE(game.CanTap("bagPrompt/featureButton"));
  EXPECT_FALSE(game.CanTap("bagPrompt/skipButton"));
  EXPECT_EQ(log.Count(kUnlockSent), 1);
  EXPECT_EQ(UIData::bagOperationData.bagId, "first");

  ServerSays({Bag("first", "BASIC", 1, 5s, 1), Empty(), Empty(), Empty()},
             &BagsManager::ReceiveBagUnlockResponse);
  game.WaitUntilGone("bagPrompt");
  EXPECT_TRUE(game.IsShown("unlockingSlot"));
  EXPECT_TRUE(BagsManager::Instance()->anyBagUnlocked());
}

// The first bag unlocks in seconds: neither of its prompts offers an ad that takes minutes off, while any
// other bag's does.
TEST_F(BagSlots, TheFirstBagsSecondsOfferNoSkip) {
  ArriveWith({Bag("first", "BASIC", 1, 4s, 1), Bag("next", "BASIC", 0), Empty(), Empty()});
  UIData::bagSkipTimeInMinutes = 30;
  game.Tap("unlockingSlot");
  game.WaitFor("bagPrompt/featureButton");
  EXPECT_FALSE(game.IsShown("bagPrompt/skipButton"));
  EXPECT_TRUE(game.CanTap("bagPrompt/featureButton"));
  game.Tap("bagPrompt/closeButton");
  game.WaitUntilGone("bagPrompt");
  game.Tap("lockedSlot");
  game.WaitFor("bagPrompt/skipButton");
  EXPECT_EQ(game.TextOf("bagPrompt/skipButton"), "Another bag is unlocking");
}

TEST_F(BagSlots, ARebuildClosesTheBagPromptAndNoOtherPopup) {
  ArriveWith({Bag("a", "BASIC", 0), Bag("b", "BASIC", 1, 1h), Empty(), Empty()}, 0);
  game.Tap("lockedSlot");
  game.WaitFor("bagPrompt");
  // Too few gems: the shop's deals open over the prompt, and the player starts to buy.
  game.Tap("bagPrompt/featureButton");
  game.WaitFor("notEnoughMoneyPopUp");
  ServerSays({Bag("a", "BASIC", 0), Bag("b", "BASIC", 1, 1h), Empty(), Empty()},
             &BagsManager::ReceiveBagReadyResponse, false);
  game.WaitUntilGone("bagPrompt");
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsShown("notEnoughMoneyPopUp"));
}

TEST_F(BagSlots, OpeningNowChargesOnlyWhatThePlayerHas) {
  BagDetailsContent unlocking = Bag("a", "PRO", 1, 2h + 5min);
  unlocking.cost = "13";
  ArriveWith({unlocking, Bag("b", "BASIC", 0), Empty(), Empty()}, 11);
  game.Tap("unlockingSlot");
  game.WaitFor("bagPrompt");
  EXPECT_TRUE(game.Shows("Open Now 13"));
  // The price falls while the prompt is open, as the server's does.
  game.SkipTime(10min);
  game.Wait(1.1f);
  EXPECT_TRUE(game.Shows("Open Now 12"));
  EXPECT_TRUE(game.Shows("Time left: 1h 54min"));

  {
    LogCapture log;
    game.Tap("bagPrompt/featureButton");
    game.WaitFor("notEnoughMoneyPopUp");
    EXPECT_EQ(log.Count(kReadySent), 0);
    EXPECT_EQ(player.cash, 11);
    EXPECT_EQ(UIData::currentCurrencyUsedType, 4);
    EXPECT_EQ(UIData::notEnoughMoneyLocation, "Bag unlock pop up");
    EXPECT_EQ(game.Server().CountRequests("secondary_deals_for_less_currency"), 1);
  }
  game.Tap("notEnoughMoneyPopUp/closeButton");
  game.WaitUntilGone("notEnoughMoneyPopUp");
  game.Tap("bagPrompt/closeButton");
  game.WaitUntilGone("bagPrompt");

  // A locked bag behind an unlocking one is opened for its whole price, and exactly that is enough.
  player.cash = 18;
  game.Tap("lockedSlot");
  game.WaitFor("bagPrompt");
  EXPECT_FALSE(game.CanTap("bagPrompt/skipButton"));
  EXPECT_EQ(game.TextOf("bagPrompt/skipButton"), "Another bag is unlocking");
  EXPECT_TRUE(game.Shows("Open Now 18"));
  LogCapture log;
  game.Tap("bagPrompt/featureButton");
  EXPECT_FALSE(game.CanTap("bagPrompt/featureButton"));
  EXPECT_EQ(log.Count(kReadySent), 1);
  EXPECT_EQ(UIData::bagOperationData.bagId, "b");
  EXPECT_FALSE(UIData::bagOperationData.rewardedBad);
  EXPECT_EQ(UIData::bagOperationData.cost, 0) << "the request carries the server's own cost";
}

// In the last two minutes of its unlock the server opens a bag for nothing, and so does the prompt: a player
// without gems is not sent to the shop for it.
TEST_F(BagSlots, TheLastTwoMinutesOfAnUnlockAreFree) {
  ArriveWith({Bag("a", "PRO", 1, 90s), Empty(), Empty(), Empty()}, 0);
  game.Tap("unlockingSlot");
  game.WaitFor("bagPrompt");
  EXPECT_TRUE(game.Shows("Open Now 0"));
  game.Tap("bagPrompt/featureButton");
  game.WaitFor("readySlot");
  EXPECT_FALSE(game.IsShown("notEnoughMoneyPopUp"));
  EXPECT_EQ(player.cash, 0);
}

TEST_F(BagSlots, TheCountdownAsksOnceAndBacksOffWhileTheServerDisagrees) {
  BagDetailsContent bag = Bag("a", "ADVANCE", 1, 3s);
  bag.cost = "4";
  ArriveWith({bag, Empty(), Empty(), Empty()});
  LogCapture log;
  game.Wait(4);
  EXPECT_EQ(log.Count(kReadySent), 1);
  EXPECT_EQ(UIData::bagOperationData.cost, 4);
  game.WaitFor("readySlot");

  // The server's bag has an hour to go, and the player has no gems to open it early: each of its refusals
  // rebuilds the row, and so a new countdown. A minute of them must not make a flood.
  game.Server()->EditPlayer(kKnownUserId, [](server::Player& server) {
    server.profile.cash = 0;
    server.profile.bagDetails.bags[1] = Bag("b", "BASIC", 1, 1h);
  });
  player.cash = 0;
  ClientHolds({Bag("a", "ADVANCE", 2), Bag("b", "BASIC", 1, 3s), Empty(), Empty()});
  const int before = game.Server().CountRequests("open_bag");
  game.Wait(60);
  const int asked = game.Server().CountRequests("open_bag") - before;
  EXPECT_GE(asked, 3);
  EXPECT_LE(asked, 7);
  EXPECT_EQ(player.cash, 0);
}

TEST_F(BagSlots, AReadyBagOpensAndARefusalLetsThePlayerTryAgain) {
  ArriveWith({});
  // A bag that the server does not know of is refused.
  ClientHolds({Empty(), Bag("r", "ADVANCE", 2), Empty(), Empty()});
  EXPECT_EQ(game.TextOf("readySlot"), "Tier 2 Open!");
  LogCapture log;
  game.Tap("readySlot");
  EXPECT_EQ(log.Count(kOpenSent), 1);
  EXPECT_FALSE(game.CanTap("readySlot"));
  EXPECT_EQ(UIData::bagOperationData.bagId, "r");
  EXPECT_EQ(UIData::bagOperationData.tier, 2);
  EXPECT_EQ(UIData::openBagData.BagType, 1);
  EXPECT_EQ(UIData::openBagData.Source, OpenBagData::BagSource::DEFAULT);
  EXPECT_EQ(UIData::CurrentOpenBagContent.uid, "r");

  game.Tap("readySlot");
  EXPECT_EQ(log.Count(kOpenSent), 2);
  EXPECT_EQ(game.Server().CountRequests("read_cards_details"), 2);
}

TEST_F(BagSlots, ASkipEarnedByAnAdIsPaidEvenWhenItsPromptIsGone) {
  ArriveWith({Bag("a", "PRO", 0), Empty(), Empty(), Empty()});
  player.isAdDisabled = false;
  game.Tap("lockedSlot");
  game.Tap("bagPrompt/skipButton");
  game.WaitFor("FullScreenAd");
  // Meanwhile another reply rebuilds the row, and the prompt goes with it before the ad pays.
  LogCapture log;
  ServerSays({Bag("a", "PRO", 0), Empty(), Empty(), Empty()}, &BagsManager::ReceiveBagUnlockResponse, false);
  game.Find("bagPrompt").Destroy();
  game.Frames(2);
  ASSERT_FALSE(game.IsShown("bagPrompt"));
  WatchRewardedAd(game);
  EXPECT_EQ(log.Count(kReadySent), 1);
  EXPECT_EQ(UIData::bagOperationData.bagId, "a");
  EXPECT_TRUE(UIData::bagOperationData.rewardedBad);
  EXPECT_EQ(UIData::bagOperationData.cost, 0);
}

// As assets/server/bags.json has them.
struct Kind {
  int cards;
  std::int64_t unlockHours;
};
Kind KindOf(const BagDetailsContent& bag) {
  if (bag.bagType == "BASIC") return {3, 3};
  if (bag.bagType == "ADVANCE") return {4, 8};
  return {4, 12};
}

// From launch, as a new player: the first win's bag is his in seconds, and the next ones are skipped by an
// ad and bought out for gems.
TEST_F(BagSlots, ANewPlayersBagsAreUnlockedOpenedSkippedAndBoughtOnceEach) {
  ReachHomeAsNewPlayer(game);
  const auto win = [&] {
    EnterMatch(game);
    PlayMatch(game, Outcome::Win);
    GoHomeFromResult(game);
    game.WaitFor("lockedSlot");
  };
  win();
  EXPECT_EQ(game.TextOf("lockedSlot"), "Tier 1 5s");
  const std::string first = player.bagDetails.bags[0].bagId;
  game.Tap("lockedSlot");
  game.WaitFor("bagPrompt");
  EXPECT_FALSE(game.IsShown("bagPrompt/skipButton"));
  game.Tap("bagPrompt/featureButton");
  game.WaitFor("unlockingSlot");
  // Its few seconds run out, and the countdown asks for it on its own.
  game.WaitFor("readySlot", 10);
  const int cards = KindOf(ProfileOnServer(game).bagDetails.bags[0]).cards;
  game.Tap("readySlot");
  game.WaitFor("bagOpenScene");
  const UserDetails onServer = ProfileOnServer(game);
  EXPECT_EQ(onServer.bagDetails.cards.size(), static_cast<std::size_t>(cards));
  EXPECT_EQ(onServer.bagDetails.bags[0].bagId, "");
  EXPECT_EQ(base::Encode(player.bagDetails.cards), base::Encode(onServer.bagDetails.cards));
  for (int tap = 0; tap < 12 && !game.Shows("Tap to Continue!"); ++tap) {
    if (game.CanTap("bagOpenTapArea")) game.Tap("bagOpenTapArea");
    game.Wait(3);
  }
  EXPECT_TRUE(game.Shows("Tap to Continue!"));
  game.Tap("bagOpenTapArea");
  // A new player sees ads, and the way out of the scene may bring one.
  game.WaitUntil([&] { return game.IsShown("homeScreen") || game.IsShown("FullScreenAd"); });
  if (game.IsShown("FullScreenAd")) game.Tap("FullScreenAd/Close");
  game.WaitFor("homeScreen");
  WaitForHome(game);
  game.WaitFor("emptySlot");
  EXPECT_FALSE(game.IsShown("readySlot"));

  // The same bag again is refused, and pays nothing.
  {
    LogCapture log;
    BagsManager::SendBagOpenRequest(1, first);
    game.Wait(1);
    EXPECT_EQ(base::Encode(ProfileOnServer(game).bagDetails), base::Encode(onServer.bagDetails));
    EXPECT_EQ(game.Server().CountRequests("read_cards_details"), 2);
  }

  // The next bag takes hours. An ad starts its unlocking with the skip already taken off.
  win();
  const BagDetailsContent second = player.bagDetails.bags[0];
  const std::int64_t hours = KindOf(second).unlockHours;
  game.Tap("lockedSlot");
  game.Tap("bagPrompt/skipButton");
  WatchRewardedAd(game);
  game.WaitFor("unlockingSlot");
  const std::int64_t skippedAt = base::ToUnixSeconds(game.Clock().Now());
  const std::int64_t end = ProfileOnServer(game).bagDetails.bags[0].timeDuration;
  EXPECT_NEAR(end, skippedAt + hours * 3600 - 30 * 60, 3);

  // The player comes back with less than an hour to go, and pays what the prompt says, once.
  game.SkipTime(std::chrono::seconds(end - skippedAt - 45 * 60 - 30));
  game.Wait(1.1f);
  const int gems = ProfileOnServer(game).cash;
  ASSERT_EQ(player.cash, gems);
  game.Tap("unlockingSlot");
  game.WaitFor("bagPrompt");
  EXPECT_TRUE(game.Shows("Open Now 5"));
  const int opens = game.Server().CountRequests("open_bag");
  // A thumb that taps twice while the answer is on its way: the first tap asks, and the second finds the
  // button asleep.
  const Vec2 openNow = game.PointOf("bagPrompt/featureButton");
  game.Server().DelayReplies(0.5);
  game.TapAt(openNow);
  game.TapAt(openNow);
  game.Server().DelayReplies(0);
  game.WaitFor("readySlot");
  EXPECT_EQ(ProfileOnServer(game).cash, gems - 5);
  EXPECT_EQ(player.cash, gems - 5);
  EXPECT_EQ(game.Server().CountRequests("open_bag"), opens + 1);
  game.Tap("readySlot");
  game.WaitFor("bagOpenScene");
  EXPECT_EQ(ProfileOnServer(game).bagDetails.cards.size(), static_cast<std::size_t>(KindOf(second).cards));
}

// ---- Across restarts, on the calendar

// Ends the game as a kill does: nothing is destroyed, saved or said on the way out.
[[noreturn]] void Kill() {
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

// What a bag's cards paid into the account.
std::string PaidFor(const UserDetails& profile) {
  return fmt::format("{} {} {} {} {} {} {}", profile.currentCoins, profile.totalCoins, profile.cash,
                     base::Encode(profile.userPlayingAttributes), base::Encode(profile.ballDetails),
                     base::Encode(profile.maleStriker), base::Encode(profile.bagDetails));
}

TEST(BagsAcrossRestarts, AnUnlockKeepsItsTimeAndPriceAndAKilledOpeningKeepsItsCards) {
  const TemporaryFolder data, notes;
  const base::Path paid = notes.Path() / "paid.json";
  const auto startAfter = [&](std::chrono::seconds time, const std::function<void(GameDriver&)>& body) {
    RunInOwnProcess([&] {
      GameDriver game({.dataFolder = data.Path(), .startTime = base::ManualClock::kDefaultStart + time});
      body(game);
    });
  };
  startAfter(0s, [](GameDriver& game) {
    ReachHome(game, [](server::Player& server) {
      server.profile.isAdDisabled = true;
      server.profile.cash = 100;
      server.profile.bagDetails.bags = {Bag("long", "ADVANCE", 0), Empty(), Empty(), Empty()};
    });
    game.Tap("lockedSlot");
    game.Tap("bagPrompt/featureButton");
    game.WaitFor("unlockingSlot");
    // Eight hours from the unlock, which was a frame or two before the reply arrived.
    EXPECT_NEAR(ProfileOnServer(game).bagDetails.bags[0].timeDuration,
                base::ToUnixSeconds(game.Clock().Now() + 8h), 1);
    Kill();
  });
  // Five hours and ten minutes later, with half a minute over so that no reading falls on a minute's edge.
  startAfter(5h + 10min + 30s, [&](GameDriver& game) {
    WaitForHome(game);
    game.WaitFor("unlockingSlot");
    EXPECT_EQ(base::Trim(game.TextOf("unlockingSlot")), "2h 49min Open 17");
    game.Tap("unlockingSlot");
    game.WaitFor("bagPrompt");
    EXPECT_TRUE(game.Shows("Time left: 2h 49min"));
    EXPECT_TRUE(game.Shows("Open Now 17"));
    game.Tap("bagPrompt/featureButton");
    game.WaitFor("readySlot");
    EXPECT_EQ(ProfileOnServer(game).cash, 83);
    EXPECT_EQ(UIData::playerDetails.cash, 83);

    game.Tap("readySlot");
    game.WaitFor("bagOpenScene");
    game.Tap("bagOpenTapArea");
    game.Wait(1);
    const UserDetails onServer = ProfileOnServer(game);
    EXPECT_EQ(onServer.bagDetails.cards.size(), 4u);
    EXPECT_TRUE(base::WriteFile(paid, PaidFor(onServer)));
    Kill();
  });
  startAfter(5h + 20min, [&](GameDriver& game) {
    WaitForHome(game);
    game.WaitFor("emptySlot");
    EXPECT_FALSE(game.IsShown("readySlot"));
    EXPECT_FALSE(game.IsShown("unlockingSlot"));
    const UserDetails onServer = ProfileOnServer(game);
    EXPECT_EQ(onServer.bagDetails.bags[0].bagId, "");
    EXPECT_EQ(PaidFor(onServer), base::ReadFile(paid));
    EXPECT_EQ(UIData::playerDetails.currentCoins, onServer.currentCoins);
    EXPECT_EQ(UIData::playerDetails.cash, onServer.cash);
  });
}

// Every state of a slot and both prompts, in the longest words, on the smallest phones.
TEST(BagSlotsLayout, TheSlotsAndPromptsReadOnSmallPhones) {
  constexpr float kSmallestPixels = 10;
  const auto edit = [](server::Player& player) {
    player.profile.cash = 100;
    player.profile.bagDetails.bags = {Bag("locked", "PRO", 0), Bag("unlocking", "ADVANCE", 1, 2h + 5min),
                                      Bag("ready", "BASIC", 2), Empty()};
  };
  for (const char* size : {"320x568", "360x640"}) {
    ReachHomeInAWindowOf(size, edit, [&](GameDriver& game) {
      for (const char* language : {"de", "ru", "pt", "fr", "nl"}) {
        CurrentLanguage::SetCode(language);
        game.WaitFor("homeScreen");
        // What the slots write themselves is worded when they are built.
        BagsManager::Instance()->CreateBags();
        game.Wait(1);
        const auto expectReadable = [&](std::string_view where) {
          for (const engine::Widget& label : LabelsUnder(game.Find(where))) {
            const std::string text = label.As<engine::Text>().GetText();
            if (text.empty() || !label.Property("visible").As<bool>()) continue;
            EXPECT_GE(PixelsOf(label), kSmallestPixels)
                << "\"" << text << "\" in " << where << " at " << size << " in " << language;
          }
        };
        expectReadable("bagSlots");
        for (const char* slot : {"lockedSlot", "unlockingSlot"}) {
          game.Tap(slot);
          game.WaitFor("bagPrompt");
          game.Wait(0.5f);
          expectReadable("bagPrompt");
          game.Tap("bagPrompt/closeButton");
          game.WaitUntilGone("bagPrompt");
        }
      }
    });
  }
}

using BagSlotsTour = BagSlots;

TEST_F(BagSlotsTour, EveryStateAndPrompt) {
  ArriveWith({Bag("locked", "BASIC", 0), Bag("unlocking", "ADVANCE", 1, 2h + 5min), Bag("ready", "PRO", 2),
              Empty()});
  game.Screenshot("bag_slots");
  game.Tap("lockedSlot");
  game.WaitFor("bagPrompt");
  game.Wait(0.5f);
  game.Screenshot("bag_prompt_locked_behind_another");
  game.Tap("bagPrompt/closeButton");
  game.WaitUntilGone("bagPrompt");
  game.Tap("unlockingSlot");
  game.WaitFor("bagPrompt");
  game.Wait(0.5f);
  game.Screenshot("bag_prompt_unlocking");
  player.cash = 3;
  game.Tap("bagPrompt/featureButton");
  game.WaitFor("notEnoughMoneyPopUp");
  game.Wait(1);
  game.Screenshot("bag_prompt_too_few_gems");
}

TEST_F(BagSlotsTour, ALockedBagWithNoneUnlocking) {
  ArriveWith({Bag("locked", "PRO", 0), Bag("first", "BASIC", 0, 0s, 1), Empty(), Empty()});
  UIData::bagSkipTimeInMinutes = 90;
  game.Tap("lockedSlot");
  game.WaitFor("bagPrompt");
  game.Wait(0.5f);
  game.Screenshot("bag_prompt_locked");
}

}  // namespace

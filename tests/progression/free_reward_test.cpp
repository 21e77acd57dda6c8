#include <gtest/gtest.h>

#include <set>

#include "ads_analytics/ads/ad_manager.h"
#include "base/bounds.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_transaction_handler.h"
#include "progression/free_reward/daily_free_reward_manager.h"
#include "progression/free_reward/free_reward_roll.h"
#include "support/game/home_fixture.h"
#include "support/game/practice_flows.h"
#include "support/temporary_folder.h"
#include "ui/home/home_dependency_manager.h"

namespace {

using enum PopUpRewardTypeEnum;
using FreeReward::FreeRewardScene;
using FreeReward::RewardFor;

TEST(FreeRewardRoll, CardsLeadForNewPlayersAndTheRestIsABroadPick) {
  struct Case {
    int matches;
    FreeRewardScene scene;
    int from, to;  // Rolls in [from, to].
    PopUpRewardTypeEnum want;
  };
  const Case cases[] = {
      {1, FreeRewardScene::HOME, 0, 99, ATTRIBUTE_CARD}, {3, FreeRewardScene::HOME, 0, 32, ATTRIBUTE_CARD},
      {3, FreeRewardScene::HOME, 33, 65, BALL_CARD},     {3, FreeRewardScene::HOME, 66, 98, COSTUME_CARD},
      {3, FreeRewardScene::HOME, 99, 99, PRO_BAG},       {10, FreeRewardScene::HOME, 30, 39, PRO_BAG},
      {10, FreeRewardScene::HOME, 40, 49, SPIN_WHEEL},   {10, FreeRewardScene::HOME, 50, 59, GEMS},
      {10, FreeRewardScene::HOME, 60, 99, COINS},        {20, FreeRewardScene::HOME, 30, 49, COINS},
      {0, FreeRewardScene::HOME, 0, 99, NO_REWARD},
  };
  base::Random random(7);
  for (const Case& c : cases) {
    for (int r = c.from; r <= c.to; ++r) {
      EXPECT_EQ(RewardFor(r, c.matches, c.scene, {}, random), c.want) << c.matches << " matches, roll " << r;
    }
  }
  // The broad pick at home never gives a spin; at the game end it takes from its own list.
  const PopUpRewardTypeEnum gameEnd[] = {GEMS};
  for (int i = 0; i < 200; ++i) {
    EXPECT_LT(RewardFor(70, 20, FreeRewardScene::HOME, {}, random), SPIN_WHEEL);
    EXPECT_LT(RewardFor(i % 100, 150, FreeRewardScene::HOME, {}, random), SPIN_WHEEL);
    EXPECT_EQ(RewardFor(99, 3, FreeRewardScene::GAME_END, gameEnd, random), GEMS);
  }
}

TEST(FreeRewardRoll, AmountsGrowWithTheLevelUpToTheirCaps) {
  EXPECT_EQ(FreeReward::CoinsFor(1), 400);
  EXPECT_EQ(FreeReward::CoinsFor(93), 5000);
  EXPECT_EQ(FreeReward::CoinsFor(200), 5000);
  EXPECT_EQ(FreeReward::GemsFor(1), 10);
  EXPECT_EQ(FreeReward::GemsFor(21), 50);
  EXPECT_EQ(FreeReward::GemsFor(40), 50);
  // The highest level that a profile may carry still stops at the caps.
  EXPECT_EQ(FreeReward::CoinsFor(base::bounds::kMostSmallCount), 5000);
  EXPECT_EQ(FreeReward::GemsFor(base::bounds::kMostSmallCount), 50);
}

TEST(FreeRewardRoll, AnAttributeWithEnoughCardsIsDrawnAgain) {
  base::Random random(3);
  const int cards[] = {226, 226, 226, 10};
  int low = 0;
  for (int i = 0; i < 400; ++i) low += FreeReward::GetRandomIndex(cards, random) == 3;
  // Four draws find the one below the limit far more often than one in four.
  EXPECT_GT(low, 200);
  EXPECT_EQ(FreeReward::GetRandomIndex({}, random), -1);
}

class FreeRewards : public HomeFixture {
 protected:
  // The last offer was made `ago`.
  void LastOffered(std::chrono::seconds ago) {
    DailyFreeRewardManager::StoreLastFreeRewardShownTime(game.Clock().Now() - ago);
  }
};

// The offer opens at home, and only there: one decided while a screen covers the tabs is dropped, and its
// time still starts the pause before the next.
TEST_F(FreeRewards, TheOfferOpensOnlyAtHomeAndNotTwiceWithinItsPause) {
  Arrive([](UserDetails& profile) {
    profile.totalMatchPlayed = 1;
    profile.challengeEnabled = true;
  });
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel");
  LastOffered(std::chrono::hours(1));
  DailyFreeRewardManager::ShowPopup(FreeRewardScene::HOME);
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("rewardPopup"));
  game.PressBack();
  game.WaitUntilGone("challengesPanel");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("rewardPopup"));
  EXPECT_EQ(DailyFreeRewardManager::GetPopUpReward(1, FreeRewardScene::HOME), NO_REWARD);

  LastOffered(std::chrono::seconds(299));
  EXPECT_EQ(DailyFreeRewardManager::GetPopUpReward(1, FreeRewardScene::HOME), NO_REWARD);
  LastOffered(-std::chrono::seconds(60));
  EXPECT_EQ(DailyFreeRewardManager::GetPopUpReward(1, FreeRewardScene::HOME), NO_REWARD) << "in the future";
  LastOffered(std::chrono::seconds(300));
  DailyFreeRewardManager::ShowPopup(FreeRewardScene::HOME);
  game.WaitFor("rewardPopup/rewardButton");
  EXPECT_TRUE(DataManager::UIData::freeRewardObject == std::nullopt);

  // After one match every offer is an attribute card, which the ad pays on the device and on the server.
  const auto Cards = [](const UserPlayingAttributes& a) {
    return a.power.cards + a.accuracy.cards + a.curve.cards + a.goalKeeping.cards;
  };
  const int before = Cards(player.userPlayingAttributes);
  const int onServer = Cards(ProfileOnServer(game).userPlayingAttributes);
  game.Wait(0.8f);
  game.Tap("rewardPopup/rewardButton");
  WatchRewardedAd(game);
  game.WaitUntilGone("rewardPopup");
  EXPECT_EQ(Cards(player.userPlayingAttributes), before + 1);
  EXPECT_EQ(Cards(ProfileOnServer(game).userPlayingAttributes), onServer + 1);
  EXPECT_EQ(game.Server().CountRequests("cFreeR"), 1);
}

// A ball card of the ball in play counts on it at once, as on the server: the Customise tab's card reads the
// ball in play, not the list of balls.
TEST_F(FreeRewards, ABallCardOfTheBallInPlayCountsOnItAtOnce) {
  Arrive([](UserDetails& profile) { profile.totalMatchPlayed = 1; });
  const BallDetailsContent& inPlay = player.ballDetails.selectedBall;
  const int before = inPlay.attributeCardsCount;
  FreeRewardPopupActions({.rewardType = static_cast<int>(BALL_CARD), .rewardAmount = 1, .cardId = inPlay.id})
      .ClaimButtonFunction();
  game.WaitUntil([&] { return game.Server().CountRequests("cFreeR") == 1; });
  game.Wait(0.5f);
  EXPECT_EQ(inPlay.attributeCardsCount, before + 1);
  EXPECT_EQ(inPlay.attributeCardsCount, ProfileOnServer(game).ballDetails.selectedBall.attributeCardsCount);
}

// Watches the ad of the offer on show, which must be paid.
void TakeTheOffer(GameDriver& game) {
  game.WaitUntil(
      [] { return AdManager::Instance() && AdManager::Instance()->GetRewardedAd().IsRewardedAdLoaded(); });
  game.WaitFor("rewardPopup/rewardButton");
  game.Wait(0.8f);
  game.Tap("rewardPopup/rewardButton");
  WatchRewardedAd(game);
  game.WaitUntilGone("rewardPopup");
}

void ArriveWithAdsOff(GameDriver& game, int matches) {
  ReachHome(game, [&](server::Player& player) {
    player.profile.isAdDisabled = true;
    if (matches > 0) player.profile.totalMatchPlayed = matches;
  });
  game.WaitFor("homeScreen");
  // The rewarded ads are ready, and the last offer on this device was long ago.
  game.Wait(1);
  DailyFreeRewardManager::StoreLastFreeRewardShownTime(game.Clock().Now() - std::chrono::hours(1));
}

// The first start of the test below: one match played, and a free reward claimed.
void ClaimOneAfterTheFirstMatch(const base::Path& data) {
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data});
    ArriveWithAdsOff(game, 1);
    DailyFreeRewardManager::ShowPopup(FreeRewardScene::HOME);
    TakeTheOffer(game);
    EXPECT_EQ(ProfileOnServer(game).freeRewardsData.freeRewardMatches, 1);
  });
}

// One match brings one free reward: after a restart, however long after, the game offers none until the
// player has played again, since the server would pay nothing for the ad. Once he has, the offer is paid.
TEST(FreeRewardsAcrossARestart, ComeOnlyWhenTheServerWillPayThem) {
  const TemporaryFolder data;
  ClaimOneAfterTheFirstMatch(data.Path());
  GameDriver game(
      {.dataFolder = data.Path(), .startTime = base::ManualClock::kDefaultStart + std::chrono::hours(1)});
  ArriveWithAdsOff(game, 0);
  UserDetails& player = DataManager::UIData::playerDetails;
  ASSERT_EQ(player.totalMatchPlayed, 1);
  EXPECT_EQ(DailyFreeRewardManager::GetPopUpReward(1, FreeRewardScene::HOME), NO_REWARD);
  DailyFreeRewardManager::ShowPopup(FreeRewardScene::HOME);
  game.Wait(1.5f);
  EXPECT_FALSE(game.IsShown("rewardPopup"));

  // A match later.
  game.Server()->EditPlayer(kKnownUserId,
                            [](server::Player& stored) { stored.profile.totalMatchPlayed = 2; });
  player.totalMatchPlayed = 2;
  DailyFreeRewardManager::ShowPopup(FreeRewardScene::HOME);
  TakeTheOffer(game);
  EXPECT_EQ(game.Server().CountRequests("cFreeR"), 1);
  EXPECT_EQ(ProfileOnServer(game).freeRewardsData.freeRewardMatches, 2);
  EXPECT_EQ(player.freeRewardsData.freeRewardMatches, 2);
}

// A ball card may be of a ball not owned yet, but neither it nor an outfit item is ever one that the shop
// sells for gems.
TEST_F(FreeRewards, NeverOfferWhatTheShopSells) {
  Arrive();
  game.WaitUntil([] { return !DataManager::UIData::shopObjectList.empty(); });
  base::Random random(5);
  std::set<std::string> offered;
  for (int i = 0; i < 400; ++i) {
    if (const auto ball = FreeRewardClaimProcessor::PickBall(random)) offered.insert(*ball);
    if (const auto item = FreeRewardClaimProcessor::PickOutfit(random)) offered.insert(*item);
  }
  for (const std::string& id : offered) EXPECT_EQ(ShopTransactionHandler::ItemOffer(id), nullptr) << id;
  EXPECT_TRUE(offered.contains("777c6candy1n5fz"));
  EXPECT_NE(ShopTransactionHandler::ItemOffer("777m7magma5s9iu"), nullptr);
}

// The restart of the test above, as the player sees it: an offer after his second match, and home after it.
TEST(FreeRewardsAfterARestartTour, AnOfferThatIsPaid) {
  const TemporaryFolder data;
  ClaimOneAfterTheFirstMatch(data.Path());
  GameDriver game(
      {.dataFolder = data.Path(), .startTime = base::ManualClock::kDefaultStart + std::chrono::hours(1)});
  game.Server()->EditPlayer(kKnownUserId,
                            [](server::Player& stored) { stored.profile.totalMatchPlayed = 2; });
  ArriveWithAdsOff(game, 0);
  DailyFreeRewardManager::ShowPopup(FreeRewardScene::HOME);
  game.WaitFor("rewardPopup/rewardButton");
  game.Wait(1);
  game.Screenshot("free_reward_after_restart");
  TakeTheOffer(game);
  game.Wait(1);
  game.Screenshot("free_reward_after_restart_paid");
  EXPECT_EQ(ProfileOnServer(game).freeRewardsData.freeRewardMatches, 2);
}

class FreeRewardsTour : public FreeRewards {};

TEST_F(FreeRewardsTour, TheOffer) {
  Arrive([](UserDetails& profile) { profile.totalMatchPlayed = 1; });
  LastOffered(std::chrono::hours(1));
  DailyFreeRewardManager::ShowPopup(FreeRewardScene::HOME);
  game.WaitFor("rewardPopup/rewardButton");
  game.Wait(1);
  game.Screenshot("free_reward_offer");
}

}  // namespace

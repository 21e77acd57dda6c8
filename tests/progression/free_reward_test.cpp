#include <gtest/gtest.h>

#include "base/bounds.h"
#include "core/session/data_manager.h"
#include "progression/free_reward/daily_free_reward_manager.h"
#include "progression/free_reward/free_reward_roll.h"
#include "support/game/home_fixture.h"
#include "support/game/practice_flows.h"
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

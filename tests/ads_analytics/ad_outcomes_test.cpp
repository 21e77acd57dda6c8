/*
 * Plays a table of ad outcomes on two networks, once with an interstitial and once with a rewarded
 * ad. The constructor sets up the trouble before the game goes home; a test then asks for its ad
 * and checks the first effect, and SitThrough sees the ad to its end or finds that there is none.
 * The table says what each case should show and pay.
 */
#include "ads_fixture.h"
#include "engine/application.h"

namespace {

enum class Twist {
  None,
  NotLoaded,
  LoadFails,
  ShowFails,
  ShowFailsAtOnce,
  ClosedEarly,
  NetworkSwitched,
  AdsDisabled
};

struct Case {
  const char* name;
  Twist twist;
  bool showsInterstitial;
  bool showsRewardedAd;
  int rewards;
};

constexpr Case kCases[] = {
    {"Shown", Twist::None, true, true, 1},
    {"NotLoaded", Twist::NotLoaded, false, false, 0},
    {"LoadFails", Twist::LoadFails, false, false, 0},
    {"ShowFails", Twist::ShowFails, false, false, 0},
    {"ShowFailsAtOnce", Twist::ShowFailsAtOnce, false, false, 0},
    {"ClosedEarly", Twist::ClosedEarly, true, true, 0},
    {"NetworkSwitched", Twist::NetworkSwitched, true, true, 1},
    {"AdsDisabled", Twist::AdsDisabled, false, true, 1},  // A rewarded ad is the player's own choice.
};

class AdOutcome : public AdsFixture, public testing::WithParamInterface<std::tuple<Network, Case>> {
 protected:
  AdOutcome() : AdsFixture(std::get<Network>(GetParam())) {
    Stock().loading.stalls = c.twist == Twist::NotLoaded;
    Stock().loading.fails = c.twist == Twist::LoadFails;
    Stock().showing.fails = c.twist == Twist::ShowFails || c.twist == Twist::ShowFailsAtOnce;
    // Sets this case apart from ShowFails, which keeps the stock's own delay.
    if (c.twist == Twist::ShowFailsAtOnce) Stock().showing.delay = -1;
    GoHome([&](server::Player& player) { player.profile.isAdDisabled = c.twist == Twist::AdsDisabled; });
  }

  // Lets the ad, if there is one, run its course.
  void SitThrough() {
    EXPECT_EQ(Ads().IsFullScreenAdShowing, IsAdUp());
    EXPECT_EQ(engine::IsFocused(), !IsAdUp());
    if (c.twist == Twist::NetworkSwitched) SwitchNetwork();
    // One second is too short to earn the reward and 5.5 are enough: ClosedEarly expects 0
    // rewards, Shown expects 1.
    game.Wait(c.twist == Twist::ClosedEarly ? 1 : 5.5f);
    if (IsAdUp()) game.Tap("FullScreenAd/Close");
    game.Wait(3);

    EXPECT_FALSE(IsAdUp());
    EXPECT_FALSE(Ads().IsFullScreenAdShowing);
    EXPECT_TRUE(engine::IsFocused());
    EXPECT_EQ(engine::TimeScale(), 1);
  }

  // Members are initialised before the constructor's body runs, which already reads this one.
  const Case c = std::get<Case>(GetParam());
};

TEST_P(AdOutcome, AnInterstitialCallsBackExactlyOnce) {
  AskForInterstitial();
  EXPECT_EQ(IsAdUp(), c.showsInterstitial);
  // With no ad to show, the callback has already come; otherwise it waits until the ad is over.
  EXPECT_EQ(callbacks, c.showsInterstitial ? 0 : 1);

  SitThrough();
  EXPECT_EQ(callbacks, 1);
}

TEST_P(AdOutcome, ARewardIsPaidOnceAndOnlyWhenEarned) {
  AskForRewardedAd();
  EXPECT_EQ(IsAdUp(), c.showsRewardedAd);
  EXPECT_EQ(game.Shows("still loading"), !c.showsRewardedAd);
  EXPECT_EQ(rewards, 0);

  SitThrough();
  EXPECT_EQ(rewards, c.rewards);

  // Whatever became of that ad, one that asks again once the trouble is over soon gets another.
  if (c.twist == Twist::NotLoaded) return;  // That request is still out.
  Stock().loading.fails = Stock().showing.fails = false;
  // A failed ask is followed by five seconds in which a new ad can load, so four asks allow up to
  // 20 seconds.
  for (int ask = 0; ask < 4 && !IsAdUp(); ++ask) {
    AskForRewardedAd();
    if (!IsAdUp()) game.Wait(5);
  }
  ASSERT_TRUE(IsAdUp());
  game.Wait(5.5f);
  game.Tap("FullScreenAd/Close");
  game.Wait(0.5f);
  // The count runs on from the first ad: Shown goes from 1 to 2, ClosedEarly from 0 to 1.
  EXPECT_EQ(rewards, c.rewards + 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, AdOutcome,
                         testing::Combine(testing::Values(Network::Max, Network::AdMob),
                                          testing::ValuesIn(kCases)),
                         [](const auto& info) {
                           return testing::PrintToString(std::get<Network>(info.param)) +
                                  std::get<Case>(info.param).name;
                         });

}  // namespace

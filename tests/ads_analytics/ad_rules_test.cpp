/*
 * Checks when ads may start, load and appear, by playing the game against simulated ad networks
 * and a simulated consent service. A test sets up the stock, the configuration or the consent,
 * brings the game to the home screen and asks for ads. It then reads what is on screen, how often
 * a network was started or asked to load, or which events were logged. The fixtures differ in the
 * network and in whether consent was already given.
 */
#include "ads_analytics/ads/ad_manager_backup.h"
#include "ads_analytics/ads/admob/ad_mob.h"
#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "ads_fixture.h"
#include "core/records/protocol/network_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "economy/bag_opening/bag_open_scene_manager.h"
#include "engine/application.h"
#include "engine/assets/localisation.h"
#include "platform/analytics/local_analytics.h"
#include "support/game/logged_events.h"
#include "support/game/practice_flows.h"
#include "support/log_capture.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;

class BothNetworks : public AdsFixture, public WithParamInterface<Network> {
 protected:
  explicit BothNetworks(GameDriver::Options options = {}) : AdsFixture(GetParam(), options) {}

  void LeaveAndReturn() {
    engine::SetPaused(true);
    EXPECT_FALSE(game.IsShown("BannerAd"));
    engine::SetPaused(false);
    game.Frames(5);
  }
};

TEST_P(BothNetworks, TheHomeScreenMakesRoomForTheBannerAtEveryEntry) {
  GoHome();
  for (int entry = 0; entry < 2; ++entry) {
    const engine::Widget banner = game.WaitFor("BannerAd"), tabs = game.Find("tabBar");
    // Positions are centres and y grows upwards: a banner centred at 50 and 100 high ends at 100,
    // so the lower edge of the tabs must be at 100 or more.
    EXPECT_GE(tabs.Position().y - tabs.Size().y / 2, banner.Position().y + banner.Size().y / 2);

    GameSceneManager::Instance()->LoadBootStrapScene();
    game.WaitUntilGone("BannerAd");
    WaitForHome(game);
  }
}

// Measured on the first frame of each entry, the first one included, and again once the banner is up.
TEST_P(BothNetworks, NothingOnTheHomeScreenMovesWhenTheBannerComes) {
  const auto tabBarTop = [&] {
    const engine::Widget tabs = game.Find("tabBar");
    return tabs.Position().y - tabs.Size().y / 2;
  };
  ReachHome(game);
  for (int entry = 0; entry < 2; ++entry) {
    game.WaitFor("tabBar");
    const float before = tabBarTop();
    game.WaitFor("BannerAd");
    game.Frames(2);
    EXPECT_FLOAT_EQ(tabBarTop(), before) << "entry " << entry;

    GameSceneManager::Instance()->LoadBootStrapScene();
    game.WaitUntilGone("BannerAd");
    // The old tab bar must be gone too, or the next round would measure it instead of the new
    // screen's first frame.
    game.WaitUntilGone("tabBar");
  }
}

TEST_P(BothNetworks, ASwitchDuringTheStartLeavesNoBannerBehind) {
  // A start of five seconds leaves time to switch while the network is still starting; the
  // assertion below makes sure that it had begun.
  Stock().starting.delay = 5;
  GoHome();
  ASSERT_EQ(Stock().starts, 1);
  SwitchNetwork();
  game.WaitFor("BannerAd");
  game.Wait(1);
  // Takes away the banner in use; one left over from the first network would still be on screen.
  Ads().GetBannerAd().DestroyBannerView();
  EXPECT_FALSE(game.IsShown("BannerAd"));
}

TEST_P(BothNetworks, InterstitialsKeepTheirDistanceFromAnyFullScreenAd) {
  Configure({{"INTERSTITIAL_AD_INTERVAL_IN_SECS", 60}});
  GoHome();
  AskForRewardedAd();
  game.Tap("FullScreenAd/Close");

  for (int round = 0; round < 2; ++round) {
    game.Frames(5);
    // The close of the last full-screen ad starts the 60 seconds: after 59 the request is refused,
    // after one more it is granted.
    game.SkipTime(59s);
    AskForInterstitial();
    EXPECT_FALSE(IsAdUp());

    game.SkipTime(1s);
    AskForInterstitial();
    EXPECT_TRUE(IsAdUp());
    // A refused request calls back as well, so each round adds two: 2 after the first, 4 after the
    // second. The wait also sees the ad out before the next round.
    game.WaitUntil([&] { return callbacks == 2 * (round + 1); });
  }
}

TEST_P(BothNetworks, AReturnBringsAnInterstitialUnlessAnAdSentThePlayerAway) {
  GoHome();
  game.Tap("BannerAd");
  LeaveAndReturn();
  EXPECT_FALSE(IsAdUp());
  EXPECT_TRUE(game.IsShown("BannerAd"));

  // The tap on the banner excuses one return only; this second one has no ad behind it.
  LeaveAndReturn();
  EXPECT_TRUE(IsAdUp());
}

INSTANTIATE_TEST_SUITE_P(Ads, BothNetworks, Values(Network::Max, Network::AdMob), PrintToStringParamName());

// Without a file of its own the game takes the values that it ships with, as a released game takes the
// console's: interstitials come only at the end of a match or a practice, three minutes apart, and never on
// the return from a rewarded ad that the player chose, nor from a bag or the season's wheel.
TEST(ShippedRemoteConfig, KeepsInterstitialsFewAndAwayFromRewardedAds) {
  GameDriver game;
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 5; });
  game.Wait(1);
  EXPECT_EQ(RemoteConfigPreferences::GetInterstitialAdIntervalInSecs(), 180);
  for (const char* transition :
       {MiscInterstitialTranstions::BAG_OPEN, MiscInterstitialTranstions::SEASON_SPIN,
        MiscInterstitialTranstions::APP_FG_BG_TRANSITION}) {
    EXPECT_FALSE(MiscInterstitialTranstions::IsTransitionValid(transition)) << transition;
  }
  int rewards = 0;
  game.WaitUntil([] { return AdManager::Instance()->GetRewardedAd().IsRewardedAdLoaded(); });
  game.SkipTime(60s);
  AdManager::Instance()->GetRewardedAd().ShowRewardedAd([&] { ++rewards; });
  WatchRewardedAd(game);
  game.Wait(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(game.IsShown("FullScreenAd")) << "an interstitial on the way back";
  game.SkipTime(60s);
  engine::SetPaused(true);
  engine::SetPaused(false);
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("FullScreenAd")) << "an interstitial on a return to the game";
}

// The interstitial on the way home from a bag is still up when the connection drops and the game starts
// again; closed, it sends nobody home: the game signs in first.
TEST_P(BothNetworks, AnAdThatOutlivesTheBagSceneSendsNobodyHome) {
  GoHome();
  DataManager::UIData::openBagData.SetOpenBagData({}, OpenBagData::BagSource::DEFAULT, 0);
  GameSceneManager::Instance()->LoadBagOpenScene();
  game.WaitUntil([] { return static_cast<bool>(BagOpenSceneManager::Instance); });
  BagOpenSceneManager::Instance->LoadHomeScreen();
  game.Frames(3);
  ASSERT_TRUE(IsAdUp());

  // Renames the reply with the user's details so that it isn't recognised, which keeps the new
  // sign-in from finishing. This must be in place before the bootstrap scene loads.
  game.Server().onReply = [](wire::Extension& reply) {
    if (reply.command == NetworkConstants::READ_USER_DETAILS) reply.command = "dropped_by_the_test";
  };
  GameSceneManager::Instance()->LoadBootStrapScene();
  game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::LOADING); });
  game.Tap("FullScreenAd/Close");
  game.Wait(2);
  EXPECT_FALSE(GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_START));
}

class BeforeConsent : public BothNetworks {
 protected:
  BeforeConsent() : BothNetworks({.hasConsented = false}) {}

  // Everything that would start a network if it were allowed to.
  void ExpectNothingIsRequested() {
    // Two rounds flip the mediation status and flip it back, so each of the two networks gets its
    // turn and the setting ends as it began.
    for (int i = 0; i < 2; ++i) {
      RemoteConfigPreferences::SetMaxMediationStatus(!RemoteConfigPreferences::GetMaxMediationStatus());
      Ads().GetBannerAd().LoadAd();
      AskForRewardedAd();
      AskForInterstitial();
    }
    // One refused interstitial a round gives two callbacks; the reset to 0 lets a test call this
    // again.
    EXPECT_EQ(std::exchange(callbacks, 0), 2);
    for (const Network any : {Network::Max, Network::AdMob})
      EXPECT_EQ(StockOf(any).starts + StockOf(any).loads, 0);
  }
};

TEST_P(BeforeConsent, NothingIsRequestedUntilTheFormIsAnsweredOnce) {
  SignUp(game);
  game.Frames(5);
  ExpectNothingIsRequested();
  game.WaitFor("ConsentForm");
  ExpectNothingIsRequested();

  game.Tap("ConsentForm/Decline");
  game.WaitFor("BannerAd");
  game.Wait(1);

  EXPECT_FALSE(game.IsShown("ConsentForm"));
  // The refused requests were not saved up: the answer brings a single start.
  EXPECT_EQ(Stock().starts, 1);
  EXPECT_TRUE(Ads().CanShowPrivacyButton());
}

TEST_P(BeforeConsent, AFailedCheckLeavesAdsOffUntilTheNextHomeEntry) {
  auto& consent = platform::Get<platform::LocalConsent>();
  const auto enterHomeAgain = [&] {
    GameSceneManager::Instance()->LoadBootStrapScene();
    WaitForHome(game);
    game.Wait(0.5f);
  };
  // Consent can fail in two steps, the update and then the loading of the form. Each gets a home
  // entry of its own, and the third entry, with neither failing, brings the form.
  consent.updating.fails = true;
  GoHome();
  ExpectNothingIsRequested();

  consent.updating.fails = false;
  consent.loadingForm.fails = true;
  enterHomeAgain();
  ExpectNothingIsRequested();

  consent.loadingForm.fails = false;
  enterHomeAgain();
  game.Tap("ConsentForm/Accept");
  game.WaitFor("BannerAd");
}

INSTANTIATE_TEST_SUITE_P(Ads, BeforeConsent, Values(Network::Max, Network::AdMob), PrintToStringParamName());

class MaxAds : public AdsFixture {
 protected:
  MaxAds() : AdsFixture(Network::Max) {}
};

TEST_F(MaxAds, RetriesSlowDownAndEndWithTheNetwork) {
  // Leaves only rewarded ads to load, so the stock's count is that of one ad and its retries.
  Configure({{"BANNER_AD_STATUS", false}, {"INTERSTITIAL_AD_STATUS", false}});
  Stock().loading.fails = true;
  ReachHome(game);
  game.WaitUntil([&] { return Stock().loads == 1; });
  for (const float pause : {2, 4, 8}) {
    const double start = engine::RealTime();
    // The count is copied when the lambda is made, so the wait ends at the next load. The pause
    // doubles with each failure: 2, 4 and 8 seconds.
    game.WaitUntil([&, loads = Stock().loads] { return Stock().loads > loads; });
    EXPECT_NEAR(engine::RealTime() - start, pause, 0.1);
  }

  game.Frames(2);
  SwitchNetwork();
  // The next pause would be 16 seconds, so 17 would reveal a retry that had survived the switch.
  // The count stays at the first load and three retries, 1 + 3 = 4.
  game.Wait(17);
  EXPECT_EQ(Stock().starts, 1);
  EXPECT_EQ(Stock().loads, 4);
  EXPECT_TRUE(Ads().GetRewardedAd().IsRewardedAdLoaded());
}

TEST_F(MaxAds, InterstitialsLoadOneMatchBeforeTheMinimumAndEndALoseStreak) {
  Configure({{"MINIMUM_MATCHES_BEFORE_INTERSTITIAL", 3}, {"GAME_END_LOSE_STREAK_STATUS", "true; 2"}});
  GoHome([](server::Player& player) { player.profile.totalMatchPlayed = 1; });
  // The setting asks for a streak of two: the first update leaves it at 1 and fails, the second
  // reaches 2 and passes. No interstitial comes in either round, since with one match played none
  // has been loaded.
  for (const bool passes : {false, true}) {
    Ads().UpdateLoseStreakForAds();
    EXPECT_EQ(Ads().CanShowAdBasedOnLoseStreak(), passes);
    AskForInterstitial();
    EXPECT_FALSE(IsAdUp());
  }

  // Loading opens one match before the minimum of 3, so 2 matches are enough.
  DataManager::UIData::playerDetails.totalMatchPlayed = 2;
  Ads().GetInterstitial().LoadInterstitialAd();
  game.Frames(3);
  AskForInterstitial();

  EXPECT_TRUE(IsAdUp());
  EXPECT_FALSE(Ads().CanShowAdBasedOnLoseStreak());
  EXPECT_THAT(LoggedEvents("ad_impression"), Contains(HasSubstr(R"(ad_format="INTER" value=0.008)")));
}

class AdMobAds : public AdsFixture {
 protected:
  AdMobAds() : AdsFixture(Network::AdMob) {}
};

TEST_F(AdMobAds, ARewardedAdReportsItsLifeInOrderAndCountsTowardsTheMilestones) {
  Stock().fullScreenRevenue = 0.04;
  GoHome();
  AskForRewardedAd();
  game.Tap("FullScreenAd/Close");

  // The list is exact and in order; the last ad_loaded is the replacement fetched after the close.
  EXPECT_THAT(LoggedEvents("rewarded_ad_event"),
              ElementsAre(HasSubstr("ad_loaded"), HasSubstr("ad_opened"), HasSubstr("ad_impression"),
                          HasSubstr("ad_closed"), HasSubstr("ad_loaded")));
  // Revenue of 0.04 is logged times a hundred, as 4.0.
  EXPECT_THAT(LoggedEvents("LTV_1_Event"), ElementsAre("value=4.0"));
  EXPECT_EQ(platform::Get<platform::LocalAttribution>().journal.Entries().back()["source"], "admob_sdk");
}

TEST_F(AdMobAds, OldAdsAreReplaced) {
  GoHome();
  const auto loadsOfATopUpAfter = [&](std::chrono::minutes time) {
    const int before = Stock().loads;
    game.SkipTime(time);
    Ads().GetInterstitial().LoadInterstitialAd();
    return Stock().loads - before;
  };
  // At 49 minutes the loaded interstitials still count as fresh; at 49 + 1 = 50 both are loaded
  // again.
  EXPECT_EQ(loadsOfATopUpAfter(49min), 0);
  EXPECT_EQ(loadsOfATopUpAfter(1min), 2);

  // The rewarded ad is now 50 + 11 = 61 minutes old. The first request turns it down and gets a
  // new one loaded, which the second request shows.
  game.SkipTime(11min);
  AskForRewardedAd();
  EXPECT_FALSE(IsAdUp());
  AskForRewardedAd();
  EXPECT_TRUE(IsAdUp());
}

// The close sets the shown time and lowers the full-screen flag before the caller's next step runs: that
// step sees no ad up, and its own request for an interstitial, at another moment with its own ad, waits out
// the interval.
TEST_F(AdMobAds, TheStepAfterAnInterstitialGetsNoSecondOneAtOnce) {
  GoHome();
  RemoteConfigPreferences::SetMultipleInterstitialAdStatus(true);
  Ads().GetInterstitial().LoadInterstitialAd();
  game.Wait(1);
  // Starts as true, so that it reads false only if the step has run and found the flag lowered.
  bool flagInNextStep = true;
  const auto nextStep = [&] {
    flagInNextStep = Ads().IsFullScreenAdShowing;
    Ads().GetInterstitial().ShowInterstitialAd([&] { ++callbacks; },
                                               InterstitialAdTransition::OTHER_MISC_TRANSITIONS,
                                               MiscInterstitialTranstions::CUSTOMISE);
  };
  Ads().GetInterstitial().ShowInterstitialAd(nextStep,
                                             InterstitialAdTransition::GAME_AND_PRACTICE_END_TRANSITIONS);
  game.Frames(3);
  ASSERT_TRUE(IsAdUp());
  game.Tap("FullScreenAd/Close");
  game.WaitUntil([&] { return callbacks == 1; });

  EXPECT_FALSE(flagInNextStep);
  game.Frames(3);
  EXPECT_FALSE(IsAdUp());
  EXPECT_FALSE(Ads().IsFullScreenAdShowing);
}

// The settings page offers the privacy options only once the consent service has asked for them; its button
// brings the form up once a tap, and takes taps again when the form is answered.
TEST_F(AdMobAds, ThePrivacyOptionsChangeTheAnswer) {
  LogCapture log;
  auto& consent = platform::Get<platform::LocalConsent>();
  const auto openSettings = [&] {
    game.Tap("profileButton");
    game.Tap("settingsTab");
    game.WaitFor("settingsPage");
    game.Frames(2);
  };
  consent.isRequiredHere = false;
  GoHome([](server::Player& player) { player.profile.totalMatchPlayed = 5; });
  EXPECT_EQ(Stock().loads, 4) << "one banner, one rewarded ad and two interstitials";
  openSettings();
  EXPECT_FALSE(game.IsShown("privacyOptionsButton")) << "where no consent is asked";

  consent.isRequiredHere = true;
  GameSceneManager::Instance()->LoadBootStrapScene();
  WaitForHome(game);
  game.WaitUntil([] { return AdManager::Instance()->CanShowPrivacyButton(); });
  AdMob_Ads::AdMob::Instance()->ShowPrivacyOptionForm([this](const auto& error) { callbacks += !error; });
  game.Tap("ConsentForm/Decline");
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(platform::LocalConsent::StoredAnswer(), platform::LocalConsent::Answer::Limited);

  openSettings();
  EXPECT_EQ(game.TextOf("privacyOptionsButton"), engine::Localise("Settings_Privacy_Options"));
  // The stored answer is Limited at this point, so accepting first and declining second makes each
  // round change it.
  const struct {
    const char* button;
    platform::LocalConsent::Answer answer;
  } answers[] = {{"ConsentForm/Accept", platform::LocalConsent::Answer::Personalised},
                 {"ConsentForm/Decline", platform::LocalConsent::Answer::Limited}};
  for (const auto& [button, answer] : answers) {
    const int shown = log.Count("Showing privacy options form");
    game.Tap("privacyOptionsButton");
    // The button is off from the tap until the form is answered, so a tap in between can't bring
    // up another form.
    EXPECT_FALSE(game.CanTap("privacyOptionsButton"));
    game.WaitFor("ConsentForm");
    EXPECT_EQ(log.Count("Showing privacy options form"), shown + 1) << button;
    game.Tap(button);
    game.WaitUntilGone("ConsentForm");
    EXPECT_EQ(platform::LocalConsent::StoredAnswer(), answer);
    EXPECT_TRUE(game.CanTap("privacyOptionsButton")) << button;
  }
}

// The two ways of starting ads that the game does not use at present.
class OtherStarters : public AdsFixture {
 protected:
  OtherStarters() : AdsFixture(Network::AdMob, {.hasConsented = false}) {}

  // Replaces the game's own starter with a fresh one while the consent check hangs, then goes
  // through the gates in turn: no form before a match has been played, no start before the form is
  // accepted.
  template <class Starter>
  void ExpectAdsOnlyAfterAMatchAndConsent() {
    SignUp(game);
    platform::Get<platform::LocalConsent>().updating.stalls = true;
    // The game's own instance has to exist before it can be destroyed; the frame after that lets
    // its removal take effect before a new one is made.
    game.WaitUntil([] { return static_cast<bool>(Starter::Instance()); });
    Starter::Instance()->GetObject().Destroy();
    game.Frames(1);
    engine::CreateObject("Starter").Add<Starter>();
    WaitForHome(game);

    // Only now, so that a check which AdManager has begun stays unanswered.
    platform::Get<platform::LocalConsent>().updating.stalls = false;
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsShown("ConsentForm"));

    // The match is counted first and the scene change announced after it, so that the starter
    // finds the new count when it looks again.
    DataManager::UIData::playerDetails.totalMatchPlayed = 1;
    GameSceneManager::Instance()->OnSceneChange.SafeInvoke();
    game.WaitFor("ConsentForm");
    EXPECT_EQ(Stock().starts, 0);
    game.Tap("ConsentForm/Accept");
    game.Wait(0.5f);
    EXPECT_EQ(Stock().starts, 1);
  }
};

TEST_F(OtherStarters, TheBackupManagerWaits) { ExpectAdsOnlyAfterAMatchAndConsent<AdManagerBackup>(); }

TEST_F(OtherStarters, TheAdMobComponentWaits) { ExpectAdsOnlyAfterAMatchAndConsent<AdMob_Ads::AdMob>(); }

TEST(AdsTour, ConsentBannerAndRewardedAd) {
  GameDriver game({.hasConsented = false});
  ReachHomeAsNewPlayer(game);
  game.WaitFor("ConsentForm");
  game.Wait(0.3f);
  game.Screenshot("consent_form");
  game.Tap("ConsentForm/Accept");
  game.WaitFor("BannerAd");
  game.Wait(1);
  game.Screenshot("home_banner");

  bool isRewarded = false;
  AdManager::Instance()->GetRewardedAd().ShowRewardedAd([&] { isRewarded = true; });
  // At 2.2 seconds the reward isn't earned yet, so a back key that closed the ad would cost it and
  // fail the checks below.
  game.Wait(2.2f);
  game.PressBack();
  game.Screenshot("rewarded_ad");
  game.WaitForText(engine::Localise("Ad_Reward_Earned"));
  game.Screenshot("rewarded_ad_earned");
  game.Tap("FullScreenAd/Close");
  game.Wait(0.5f);

  EXPECT_TRUE(isRewarded);
  EXPECT_TRUE(game.CanTap("playButton")) << "the back key must not reach the game under an ad";
}

}  // namespace

/*
 * Writes remote configuration values to the local source file, runs an update and checks which
 * values reach the preferences and game settings. The tests cover a failed fetch, a repeat within
 * the refresh time, loosely typed texts and a value of the wrong kind. What an update does not set
 * keeps its earlier value, so the order of updates within a test matters.
 */
#include <gmock/gmock.h>

#include "ads_analytics/ads/game_settings.h"
#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "ads_analytics/remote_config/remote_config_manager.h"
#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "core/utils/main_thread_dispatcher.h"
#include "platform/remote_config/local_remote_config.h"
#include "support/game/game_driver.h"
#include "support/log_capture.h"

namespace {

using namespace RemoteConfigPreferences;
using MiscInterstitialTranstions::VALID_TRANSITIONS;
using testing::ElementsAre;

class RemoteConfig : public testing::Test {
 protected:
  // The game member is built before this body runs, so the dispatcher is set up with a game
  // already there.
  RemoteConfig() { MainThreadDispatcher::Initialize(); }

  void UpdateFrom(const base::Json& values) {
    base::WriteFile(platform::LocalRemoteConfig::SourceFile(), values.dump());
    RemoteConfigManager::InitializeRemoteConfig();
    // Gives the update frames to finish in, so that a test can read the new values right after
    // this call.
    game.Frames(10);
  }

  // A scene without a login, which would start updates of its own.
  GameDriver game{{.scene = "Empty"}};
};

TEST_F(RemoteConfig, AFailedFetchStillAppliesTheRemoteDefaults) {
  // These are the values before any update. They differ from the remote defaults checked below,
  // which is how the test can tell that those were applied; the 99 in the file must not get
  // through.
  EXPECT_TRUE(GetMaxMediationStatus());
  EXPECT_EQ(GetInterstitialAdIntervalInSecs(), 30);
  platform::Get<platform::LocalRemoteConfig>().fetching.fails = true;

  UpdateFrom({{"INTERSTITIAL_AD_INTERVAL_IN_SECS", 99}});

  EXPECT_FALSE(GetMaxMediationStatus());
  EXPECT_EQ(GetInterstitialAdIntervalInSecs(), 15);
  EXPECT_FALSE(GetGameEndLoseStreakStatus());
  EXPECT_EQ(GetGameEndLoseStreakCount(), 2);
  EXPECT_THAT(VALID_TRANSITIONS, ElementsAre("Bag_open", "App_FG_BG_Transition", "Season_Spin"));
}

TEST_F(RemoteConfig, AFetchStaysFreshForItsRefreshTime) {
  // The count is given as text and is still read as the number 5.
  UpdateFrom({{"REMOTE_CONFIG_REFRESH_TIME_IN_HOURS", 2}, {"MINIMUM_MATCHES_BEFORE_INTERSTITIAL", "5"}});
  // The first fetch is good for 2 hours and none have passed, so the 6 is not picked up until time
  // is skipped below.
  UpdateFrom({{"MINIMUM_MATCHES_BEFORE_INTERSTITIAL", 6}});
  EXPECT_EQ(GameSettings::MINIMUM_MATCHES_BEFORE_AD, 5);

  game.SkipTime(std::chrono::hours(2));
  UpdateFrom({{"MINIMUM_MATCHES_BEFORE_INTERSTITIAL", 6}});
  EXPECT_EQ(GameSettings::MINIMUM_MATCHES_BEFORE_AD, 6);
}

TEST_F(RemoteConfig, HandTypedTextsAreReadLeniently) {
  // The order of the rows matters. "false 4" lacks the semicolon and changes nothing, so it
  // expects the true and 3 of the row before. A capital "True" does not count as true, and both -2
  // and "many" end as a count of 2.
  const struct {
    const char* text;
    bool status;
    int count;
  } streaks[] = {{"true; 3", true, 3}, {"false 4", true, 3}, {"True; -2", false, 2}, {"true; many", true, 2}};
  for (const auto& streak : streaks) {
    UpdateFrom({{"GAME_END_LOSE_STREAK_STATUS", streak.text}});
    EXPECT_EQ(GetGameEndLoseStreakStatus(), streak.status) << streak.text;
    EXPECT_EQ(GetGameEndLoseStreakCount(), streak.count) << streak.text;
  }

  // Of the listed parts just the one set to 1 is taken, and it is stored as "Leader" although
  // typed in capitals.
  for (const char* text : {"LEADER = 1; Customise = 2; Bag_open;; ", ""}) {
    UpdateFrom({{"MISCELLENOUS_TRANSITION_STATUS", text}});
    EXPECT_THAT(VALID_TRANSITIONS, ElementsAre("Leader")) << text;
  }
}

TEST_F(RemoteConfig, AValueOfTheWrongKindEndsTheUpdateThere) {
  LogCapture log;
  UpdateFrom({{"BANNER_AD_STATUS", false},
              {"INTERSTITIAL_AD_INTERVAL_IN_SECS", "soon"},
              {"NOTIFICATION_STATUS", false}});

  // The failure is caught and logged. The banner value, applied before it, stays changed; the
  // notification value comes after it and is never reached.
  EXPECT_TRUE(log.Contains("Crash while setting values: "));
  EXPECT_FALSE(GetBannerAdStatus());
  EXPECT_TRUE(GetNotificationStatus());
}

}  // namespace

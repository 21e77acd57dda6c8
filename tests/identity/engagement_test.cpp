/*
 * Checks how play is turned into engagement data, from the calculator's scores through the
 * tracker's sessions to the profile that the repository stores. A session opens about a second
 * after StartSession; EndSession closes it, books it under its day and hour and calls back, unless
 * an ad is showing, which pauses it instead. In the full game the loss of focus ends the session
 * and the profile is then saved to the preferences. The tests skip time on the game's clock and
 * start it at local noon, so sessions land in hour 12.
 */
#include <gmock/gmock.h>

#include "ads_analytics/ads/ad_manager.h"
#include "engine/application.h"
#include "engine/preferences.h"
#include "identity/engagement/engagement_calculator.h"
#include "identity/engagement/engagement_repository.h"
#include "identity/engagement/engagement_service.h"
#include "support/game/game_driver.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

using namespace Brellix::Engagement::Models;
using Brellix::Engagement::Data::EngagementRepository;
using Brellix::Engagement::Services::EngagementCalculator;
using Brellix::Engagement::Services::EngagementService;
using Brellix::Engagement::Services::SessionTracker;
using namespace std::chrono_literals;

// Noon of a day in local time, so that the local hour is known whatever the machine's zone.
base::TimePoint LocalNoon(std::string_view date) {
  // The result is dereferenced at once, so the date has to be a valid one in the form yyyy-MM-dd.
  return *base::ParseTime(std::string(date) + " 12:00:00", "yyyy-MM-dd HH:mm:ss", base::Zone::Local);
}

TEST(EngagementCalculator, ScoresBestHoursPredictionsAndTheNotificationHour) {
  const EngagementCalculator calculator;
  struct Case {
    int sessions;
    float minutes;
    int actions;
    float weighted;
    float score;
  };
  // A session gives 10 points and the weighted sum counts half: 12 gives 6, 4 gives 2. Quality is
  // the weighted sum per action, 12 / 4 = 3 in the first case. The last case has no actions to
  // divide by and keeps the session's 10.
  for (const Case& c : {Case{2, 10, 4, 12, 51},  // 20 + 15 + 6, and a quality bonus of (3 - 1) x 5.
                        Case{1, 0, 2, 4, 12},    // A quality of exactly 2 earns no bonus.
                        Case{1, 0, 0, 0, 10}}) {
    EXPECT_FLOAT_EQ(calculator.CalculateWeightedEngagementScore(c.sessions, c.minutes, c.actions, c.weighted),
                    c.score)
        << c.sessions << " sessions, " << c.actions << " actions";
  }

  UserEngagementProfile profile;
  profile.dailyData.push_back(DailyEngagementData::ForDate("2026-03-02"));
  profile.dailyData.back().hourlyData[9].engagementScore = 7;
  calculator.CalculateBestEngagementHours(profile);
  // One hour has a score, so the other two of the three places hold 0 as filler, not as a good
  // hour.
  EXPECT_THAT(profile.bestHours, testing::ElementsAre(9, 0, 0));
  EXPECT_EQ(profile.totalDaysTracked, 1);
  EXPECT_EQ(calculator.GetEngagementPrediction(profile, 9).level, EngagementLevel::High);
  // Hours run from 0 to 23; 24 is the first value outside.
  EXPECT_THROW(calculator.GetEngagementPrediction(profile, 24), std::out_of_range);

  // At 10:xx, 4 at 11 weighs 3.6 against 5 at 12 weighing 4.0.
  profile.hourlyAverageScore.assign(24, 0);
  // Each hour of distance takes a tenth off: 4 x 0.9 = 3.6 for one hour ahead, 5 x 0.8 = 4.0 for
  // two.
  profile.hourlyAverageScore[11] = 4;
  profile.hourlyAverageScore[12] = 5;
  const base::TimePoint tenish = LocalNoon("2026-03-02") - 2h + 15min;
  EXPECT_EQ(calculator.GetOptimalNotificationHour(profile, 3, tenish), 12);
  // With no hours to look ahead, the current one is the answer although its score is 0.
  EXPECT_EQ(calculator.GetOptimalNotificationHour(profile, 0, tenish), 10);
}

TEST(EngagementRepository, AStoredProfileOfTheWrongShapeGivesAnEmptyOne) {
  GameDriver game({.scene = "empty"});
  EngagementRepository repository;
  UserEngagementProfile good;
  good.dailyData.push_back(DailyEngagementData::ForDate("2026-03-02"));
  good.dailyData.back().hourlyData[5].sessionCount = 3;
  // The undamaged profile has to load first; otherwise the empty results below would prove nothing
  // about the damages.
  repository.Save(good);
  EXPECT_EQ(repository.Load().dailyData.at(0).hourlyData.at(5).sessionCount, 3);

  // Each damage breaks one rule of shape: three best hours, hours below 24, 24 averages, 24
  // entries in a day, and entries in the order of their hours.
  const std::vector<std::function<void(UserEngagementProfile&)>> damages{
      [](auto& p) { p.bestHours.pop_back(); },
      [](auto& p) { p.bestHours[0] = 31; },
      [](auto& p) { p.hourlyAverageScore.resize(23); },
      [](auto& p) { p.dailyData[0].hourlyData.pop_back(); },
      [](auto& p) { std::swap(p.dailyData[0].hourlyData[1], p.dailyData[0].hourlyData[2]); },
  };
  for (std::size_t i = 0; i < damages.size(); ++i) {
    // A fresh copy for each round keeps the damages from adding up.
    UserEngagementProfile bad = good;
    damages[i](bad);
    engine::prefs::SetString(EngagementRepository::SAVE_KEY, base::Encode(bad));
    LogCapture log;
    EXPECT_TRUE(repository.Load().dailyData.empty()) << "damage " << i;
    EXPECT_TRUE(log.Contains("Failed to load engagement data")) << "damage " << i;
  }
}

// A fixture that runs the tracker on the game's clock, without the rest of the game.
class Sessions : public testing::Test {
 protected:
  // A start takes effect after a second, so the clock runs a little past it.
  void Open() {
    tracker.StartSession();
    game.Wait(1.1f);
  }

  GameDriver game{{.scene = "empty", .startTime = LocalNoon("2026-03-31")}};
  UserEngagementProfile profile;
  EngagementCalculator calculator;
  int ends = 0;
  bool adShowing = false;
  // Declared last because it works on the members above, which are therefore built before it and
  // destroyed after it. It changes the profile in place, which is how the tests see the result.
  SessionTracker tracker{profile, calculator, [this](UserEngagementProfile&) { ++ends; },
                         [this] { return adShowing; }};
};

TEST_F(Sessions, ANewDayBeyondTheThirtiethStillGetsTheSessionAfterCleaning) {
  // Thirty days fill the profile, and the clock stands on the 31st.
  for (int day = 1; day <= 30; ++day)
    profile.dailyData.push_back(DailyEngagementData::ForDate(fmt::format("2026-03-{:02}", day)));
  Open();
  tracker.TrackAction("game_start", 1);
  game.SkipTime(10min);
  tracker.EndSession();

  ASSERT_EQ(ends, 1);
  ASSERT_EQ(profile.dailyData.size(), 30u);
  // The days went in oldest first and come out newest first, with 1 March dropped to keep thirty.
  EXPECT_EQ(profile.dailyData.front().date, "2026-03-31");
  EXPECT_EQ(profile.dailyData.back().date, "2026-03-02");
  const HourlyEngagement& noon = profile.dailyData.front().hourlyData[12];
  EXPECT_EQ(noon.sessionCount, 1);
  EXPECT_NEAR(noon.totalPlayTime, 10, 0.1);
  // The action counts in the hour it came in and in the session's hour: here both are noon.
  EXPECT_EQ(noon.totalActions, 2);
  // Cleaning moves the entries, so a session booked by an old position would turn up on another
  // day.
  for (const auto& day : profile.dailyData) {
    if (day.date != "2026-03-31") EXPECT_EQ(day.hourlyData[12].sessionCount, 0) << day.date;
  }
}

TEST_F(Sessions, AnAdPausesTheSessionAndItsTimeCounts) {
  Open();
  adShowing = true;
  game.SkipTime(5min);
  tracker.EndSession();
  EXPECT_TRUE(tracker.IsPausedForAd());
  EXPECT_EQ(ends, 0);

  adShowing = false;
  // This resumes the paused session and does not begin a second one: 5 + 5 minutes make 10, with
  // one session counted.
  Open();
  EXPECT_FALSE(tracker.IsPausedForAd());
  game.SkipTime(5min);
  tracker.EndSession();
  ASSERT_EQ(ends, 1);
  EXPECT_NEAR(profile.dailyData.front().hourlyData[12].totalPlayTime, 10, 0.1);
  EXPECT_EQ(profile.dailyData.front().hourlyData[12].sessionCount, 1);
}

TEST_F(Sessions, FocusLostWithinTheFirstSecondClosesNothing) {
  tracker.StartSession();
  game.Wait(0.5f);
  // After 0.5 seconds there is no open session to close, and the pending start is not cancelled
  // either: at 0.5 + 0.7 = 1.2 seconds the session is active.
  tracker.EndSession();
  EXPECT_EQ(ends, 0);
  game.Wait(0.7f);
  EXPECT_TRUE(tracker.IsSessionActive());
}

TEST(Engagement, FocusLostAfterPlaySavesTheHourAndTheProfileSurvivesARestart) {
  const TemporaryFolder data;
  const base::TimePoint start = LocalNoon("2026-03-02");
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path(), .startTime = start});
    game.WaitUntil([] {
      return EngagementService::Instance() && EngagementService::Instance()->Tracker().IsSessionActive();
    });
    game.SkipTime(3min);

    // An interstitial over the game only pauses the session.
    AdManager::Instance()->IsFullScreenAdShowing = true;
    engine::SetFocused(false);
    game.Frames(2);
    // A pause saves nothing, so the key found further down comes from the second loss of focus.
    EXPECT_FALSE(engine::prefs::HasKey(EngagementRepository::SAVE_KEY));
    engine::SetFocused(true);
    AdManager::Instance()->IsFullScreenAdShowing = false;
    // The resumed session needs its second as well before a loss of focus can close it.
    game.Wait(1.1f);

    engine::SetFocused(false);
    game.Frames(2);
    EXPECT_TRUE(engine::prefs::HasKey(EngagementRepository::SAVE_KEY));
  });
  // At 13:00 on the same day, the new launch must find hour 12 as it was saved.
  GameDriver game({.dataFolder = data.Path(), .startTime = start + 1h});
  game.WaitUntil([] { return static_cast<bool>(EngagementService::Instance()); });
  const auto& profile = EngagementService::Instance()->Profile();
  ASSERT_EQ(profile.dailyData.size(), 1u);
  const HourlyEngagement& noon = profile.dailyData[0].hourlyData[12];
  EXPECT_EQ(noon.sessionCount, 1);
  EXPECT_NEAR(noon.totalPlayTime, 3, 0.1);
  EXPECT_GT(noon.engagementScore, 0);
  EXPECT_EQ(EngagementService::Instance()->GetBestEngagementHour(), 12);
}

}  // namespace

/*
 * Checks how scheduled and pushed notifications reach the desktop while the game runs, is hidden
 * behind other windows or is closed. A NotificationBus records what was shown and closed and can
 * click on it, while the centre's store holds what is pending and what is on display. At quit,
 * HandOverNotifications leaves the work to a notifier that uses the same data folder and holds a
 * lock there; a click makes it start the game, played here by a LaunchRecorder that keeps the
 * arguments. Two clocks matter: the game's, moved by Wait and Frames, and real time, used where
 * the notifier, the push folder or the window system must answer.
 */
#include <gmock/gmock.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QWindow>
#include <thread>

#include "app/command_line.h"
#include "app/local_services.h"
#include "base/text.h"
#include "engine/application.h"
#include "engine/assets/localisation.h"
#include "engine/internal/stage.h"
#include "identity/notifications/external_notification_manager.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "platform/notifications/notification_locks.h"
#include "platform/notifications/notification_store.h"
#include "platform/notifications/pushed_challenges.h"
#include "support/game/game_driver.h"
#include "support/game/logged_events.h"
#include "support/game/notification_bus.h"
#include "support/launch_recorder.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

using GameNotifications::ExternalNotificationManager;
using platform::NotificationTypeEnum;
using namespace std::chrono_literals;
using testing::ElementsAre;

platform::DesktopNotificationCentre& Centre() { return platform::Get<platform::DesktopNotificationCentre>(); }

// Keeps the order of the store; the first test relies on the notification that is due earlier
// coming first.
std::vector<int> PendingIds() {
  std::vector<int> ids;
  for (const auto& notification : Centre().Store().Pending()) ids.push_back(notification.id);
  return ids;
}

// A session opens about one second after its start, so 1.2 seconds of game time are past that
// point before a test takes the focus away.
void WaitForSession(GameDriver& game) { game.Wait(1.2f); }

// Goes by the lock in the data folder, so the caller needs no handle to the notifier itself.
bool NotifierRuns(const base::Path& dataFolder) {
  return platform::NotificationLock::IsTaken(dataFolder, platform::NotificationLock::Holder::Notifier);
}

TEST(DesktopNotifications, FocusLostLeavesTwoPendingAndTheFirstReachesTheDesktopOnTime) {
  const NotificationBus bus;
  GameDriver game;
  Centre().SetAllowed(true);
  WaitForSession(game);
  // Due times count from the game's clock, because the waits below move that one. The spin is due
  // in 5 seconds; the season's end, 72 hours away, stays pending throughout.
  const base::TimePoint now = game.Clock().Now();
  ExternalNotificationManager::UpdateNotificationTriggerTime(NotificationTypeEnum::Spin_wheel_available,
                                                             now + 5s);
  ExternalNotificationManager::UpdateNotificationTriggerTime(NotificationTypeEnum::Season_Ending_Soon,
                                                             now + 72h);

  engine::SetFocused(false);
  game.Frames(2);
  const std::vector<int> ids = PendingIds();
  // Stops the test before ids[0] and ids[1] are read from a shorter list.
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ids[1]);

  // Four seconds fall short of the five, so nothing may show yet. Another 1.5 bring the clock to
  // about 5.5, past the due time.
  game.Wait(4);
  EXPECT_TRUE(bus.Shown().empty());
  game.Wait(1.5f);
  game.WaitUntil([&] { return !bus.Shown().empty(); }, 3);
  const auto shown = bus.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["summary"], "Spin the Wheel of Fortune! 🎡");
  EXPECT_EQ(shown[0]["app"], "Brellix Football");
  EXPECT_EQ(shown[0]["desktopEntry"], "brellix-football");
  EXPECT_THAT(shown[0]["icon"].get<std::string>(), testing::EndsWith("notifications/ic_spin_wheel.svg"));
  // The desktop protocol lists actions as pairs of key and label. "default" with an empty label is
  // a click on the notification itself, without a button.
  EXPECT_THAT(shown[0]["actions"].get<std::vector<std::string>>(), ElementsAre("default", ""));
  EXPECT_EQ(PendingIds(), std::vector<int>{ids[1]});

  // Another loss of focus schedules anew: the season's notification keeps its id, the spin is past.
  engine::SetFocused(true);
  game.Wait(1.2f);
  engine::SetFocused(false);
  game.Frames(2);
  EXPECT_EQ(PendingIds(), std::vector<int>{ids[1]});
  // Nothing but the spin had been shown, so the one closing is its own.
  EXPECT_EQ(bus.Closed().size(), 1u);
}

TEST(DesktopNotifications, WithoutANotificationServiceTheyCountAsOffAndNothingElseFails) {
  // A bus that is not there, whatever desktop the tests run on.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  LogCapture log;
  GameDriver game;
  Centre().SetAllowed(true);
  game.Frames(2);
  // The player's permission alone is not enough: without a reachable service MayPost stays false,
  // and the game's manager reports the same.
  EXPECT_FALSE(Centre().MayPost());
  EXPECT_FALSE(ExternalNotificationManager::Instance()->AreNotificationsEnabled());
  // The state is asked for twice above, yet the log gets a single line.
  EXPECT_EQ(log.Count("Notifications are off"), 1);
}

TEST(DesktopNotifications, TheNotifierTakesOverAtQuitAndAClickStartsTheGameWhichHandlesIt) {
  const NotificationBus bus;
  const TemporaryFolder data;
  const TemporaryFolder scratch;
  // The notifier works in real time, so the game's clock starts at the real time too. Otherwise
  // the due times that the game stores would mean nothing to the notifier.
  const base::TimePoint realNow = base::SystemClock().Now();
  // The game ends with this process, so the notifier has to work from what was stored in the data
  // folder.
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path(), .startTime = realNow});
    Centre().SetAllowed(true);
    WaitForSession(game);
    const base::TimePoint now = game.Clock().Now();
    ExternalNotificationManager::UpdateNotificationTriggerTime(NotificationTypeEnum::Spin_wheel_available,
                                                               now + 3s);
    ExternalNotificationManager::UpdateNotificationTriggerTime(NotificationTypeEnum::Bag_available, now + 5s);
    engine::SetFocused(false);
    game.Frames(2);
    EXPECT_EQ(PendingIds().size(), 2u);
  });

  const LaunchRecorder game(scratch.Path());
  app::HandOverNotifications({.dataFolder = data.Path()}, game.Program());
  app::HandOverNotifications({.dataFolder = data.Path()},
                             game.Program());  // A second one finds the first at work.

  // Fifteen seconds of real time cover the start of the notifier and the later of the two due
  // times.
  ASSERT_TRUE(WaitInRealTime([&] { return bus.Shown().size() == 2; }, 15s));
  const auto shown = bus.Shown();
  EXPECT_EQ(shown[0]["summary"], "Spin the Wheel of Fortune! 🎡");
  EXPECT_EQ(shown[1]["summary"], "Your Bag is Ready! 🎒");
  // The spin is due 3 seconds after a moment that is itself 1.2 seconds past realNow, so about 4.2
  // in all. The bound of 4 shows that it did not come early.
  EXPECT_GE(shown[0]["time"].get<std::int64_t>(), base::ToUnixMilliseconds(realNow + 4s));
  // Nothing is pending any more, but the notifier stays, since a click on a shown notification
  // still has to reach it.
  EXPECT_TRUE(platform::NotificationLock::IsTaken(data.Path(), platform::NotificationLock::Holder::Notifier));

  bus.Click(shown[0]["id"].get<std::int64_t>());
  ASSERT_TRUE(WaitInRealTime([&] { return game.Arguments().has_value(); }, 5s));
  // Once it has started the game, the notifier gives up its lock.
  EXPECT_TRUE(WaitInRealTime([&] { return !NotifierRuns(data.Path()); }, 5s));
  const std::vector<std::string> arguments = *game.Arguments();
  EXPECT_THAT(arguments, testing::Contains("--local-notification"));

  // The last two recorded words are enough to tell the game which notification was clicked, as the
  // logged event shows.
  GameDriver started({.dataFolder = data.Path(), .arguments = {arguments.end() - 2, arguments.end()}});
  started.WaitUntil([] { return !LoggedEvents("Local_notification_Clicked_event").empty(); }, 5);
  EXPECT_THAT(LoggedEvents("Local_notification_Clicked_event"),
              ElementsAre(R"(notification_type="Spin_wheel_available")"));
  started.Frames(2);
  EXPECT_TRUE(Centre().Store().Shown().empty());
  EXPECT_TRUE(Centre().Store().Pending().empty());
  // One is the clicked spin, the other the bag that was still on the desktop when the game
  // started.
  EXPECT_EQ(bus.Closed().size(), 2u);
}

// While the game runs behind other windows, a friend's challenge that a push brings is shown on the desktop
// with its buttons, as the phone's system shows one for an app in the background. Play hands the plug-in's
// message to the game and brings its window to the front; a challenge that lapses is taken away.
TEST(DesktopNotifications, BehindOtherWindowsAPushedChallengeShowsAndPlayBringsTheGameForward) {
  const NotificationBus bus;
  LogCapture log;
  GameDriver game;
  Centre().SetAllowed(true);
  WaitForSession(game);
  QWindow& window = engine::internal::Stage::Get().Window();
  // SetFocused below speaks to the engine, but the test also looks at the window system's own
  // state. A second window takes the activation so that Play has something to win back.
  QWindow other;
  other.resize(200, 200);
  other.show();
  other.requestActivate();
  ASSERT_TRUE(WaitInRealTime(
      [&] {
        // Qt learns of a changed activation through its event queue, so the loop has to process
        // events while it waits.
        QCoreApplication::processEvents();
        return !window.isActive();
      },
      5s));
  engine::SetFocused(false);

  const base::Path pushes = platform::PushFolderOf(engine::DataFolder());
  // Writes a message file into the watched folder. The sender serves as both id and name, and the
  // seconds until the challenge lapses are sent as text.
  const auto push = [&](const std::string& file, const char* sender, int lapsesIn) {
    base::WriteFile(pushes / file, base::Json{{"from", "football-server"},
                                              {"data",
                                               {{"user_id", sender},
                                                {"user_name", sender},
                                                {"challenge_key", "key"},
                                                {"challenge_lapses_in", std::to_string(lapsesIn)}}}}
                                       .dump());
  };
  push("1.json", "Ann", 20);
  // Bob's 2 seconds run out in the wait of 2.5 below, while Ann's 20 leave her notification up for
  // the click.
  push("2.json", "Bob", 2);
  // The watch of the push folder, and the look at what is shown, keep to real time.
  const auto waitFor = [&](const std::function<bool()>& done) {
    return WaitInRealTime(
        [&] {
          // Without a frame at each look the game would stand still and could not act on what the
          // folder or the bus has brought.
          game.Frames(1);
          return done();
        },
        5s);
  };
  ASSERT_TRUE(waitFor([&] { return bus.Shown().size() == 2; }));
  const auto shown = bus.Shown();
  EXPECT_THAT(shown[0]["actions"].get<std::vector<std::string>>(),
              ElementsAre("default", "", "play", engine::Localise("Push_play"), "reject",
                          engine::Localise("Challenge_Reject")));

  // Bob's challenge runs out on the server, and his notification goes with it.
  game.Wait(2.5f);
  ASSERT_TRUE(waitFor([&] { return bus.Closed().size() == 1; }));
  EXPECT_EQ(bus.Closed()[0]["id"], shown[1]["id"]);
  // A lapse must not bring the window forward. It also makes the check after Play meaningful, as
  // the window is known to be inactive before the click.
  EXPECT_FALSE(window.isActive());

  bus.Click(shown[0]["id"].get<std::int64_t>(), "play");
  ASSERT_TRUE(waitFor([&] { return log.Contains("The notification's button reached the game"); }));
  EXPECT_TRUE(log.Contains("Annuid com.brellix.football.play click action"));
  EXPECT_TRUE(WaitInRealTime(
      [&] {
        QCoreApplication::processEvents();
        return window.isActive();
      },
      5s));
  EXPECT_TRUE(Centre().Store().Shown().empty());
}

// With the game closed, a friend's challenge that a push brings is shown at once, in the game's language,
// with Play and Reject; one from nobody is dropped. Reject only closes it, and the notifier watches on; Play
// starts the game with the extras of a tapped push notification.
TEST(DesktopNotifications, WhileTheGameIsClosedTheNotifierShowsAPushedChallengeAndPlayStartsTheGame) {
  const NotificationBus bus;
  const TemporaryFolder folder;
  const base::Path data = folder.Path() / "device";
  // No game has run on this folder, so the permission is written straight to the store before the
  // notifier starts.
  platform::NotificationStore(data).SetSettings({.allowed = true});
  const base::Path pushes = platform::PushFolderOf(data);
  const auto push = [&](const std::string& file, const base::Json& message) {
    base::WriteFile(pushes / file, base::Json{{"from", "football-server"}, {"data", message}}.dump());
  };
  // These two lie in the folder before the notifier starts, while 3.json arrives when it is
  // already watching, so both ways in are covered. The first has no user_id and is dropped, which
  // makes Ann's the first one shown.
  push("1.json", {{"user_name", "Nobody"}});
  push("2.json", {{"user_id", "ann"}, {"user_name", "Ann"}, {"challenge_key", "key-1"}});
  // The texts expected below are German, so the language selected here has to reach the notifier.
  ASSERT_TRUE(engine::SelectLocale("de"));
  const LaunchRecorder game(folder.Path());
  app::HandOverNotifications({.dataFolder = data}, game.Program());

  ASSERT_TRUE(WaitInRealTime([&] { return bus.Shown().size() == 1; }, 15s));
  push("3.json", {{"user_id", "bob"}, {"user_name", "Bob"}, {"challenge_key", "key-2"}});
  ASSERT_TRUE(WaitInRealTime([&] { return bus.Shown().size() == 2; }, 5s));
  const auto shown = bus.Shown();
  EXPECT_EQ(shown[0]["summary"], "Ann fordert dich heraus!");
  EXPECT_EQ(shown[1]["summary"], "Bob fordert dich heraus!");
  EXPECT_EQ(shown[0]["body"], "Ein Elfmeterduell wartet auf dich. Traust du dich?");
  EXPECT_THAT(shown[0]["actions"].get<std::vector<std::string>>(),
              ElementsAre("default", "", "play", "Spielen", "reject", "Ablehnen"));
  EXPECT_THAT(shown[0]["icon"].get<std::string>(),
              testing::EndsWith("notifications/ic_notification_large.svg"));
  // The dropped message is gone as well, so a file is taken away whether or not it led to a
  // notification.
  EXPECT_TRUE(std::filesystem::is_empty(pushes));

  bus.Click(shown[1]["id"].get<std::int64_t>(), "reject");
  ASSERT_TRUE(WaitInRealTime([&] { return bus.Closed().size() == 1; }, 5s));
  EXPECT_EQ(bus.Closed()[0]["id"], shown[1]["id"]);
  // Something that must not happen cannot be waited for. A fixed 1.5 seconds give a wrong start of
  // the game, or an early end of the notifier, the chance to show.
  std::this_thread::sleep_for(1500ms);
  EXPECT_FALSE(game.Arguments());
  EXPECT_TRUE(NotifierRuns(data));

  bus.Click(shown[0]["id"].get<std::int64_t>(), "play");
  ASSERT_TRUE(WaitInRealTime([&] { return game.Arguments().has_value(); }, 5s));
  EXPECT_TRUE(WaitInRealTime([&] { return !NotifierRuns(data); }, 5s));
  // The parser expects the program's name as the first word, as in argv, and the recorded
  // arguments come without it.
  std::vector<std::string> words{"football"};
  std::ranges::copy(*game.Arguments(), std::back_inserter(words));
  const app::LaunchOptions launch = app::ParseCommandLine(words).options;
  const base::Json extras = base::ParseJson(launch.notificationJsonData);
  EXPECT_EQ(extras["click_action"], "com.brellix.football.play");
  EXPECT_EQ(extras["sender_user_id"], "ann");
  EXPECT_EQ(extras["challenge_key"], "key-1");
  // Play leaves the entry in the store, together with the id that the desktop gave it, because the
  // started game is the one to take it down.
  const auto stillShown = platform::NotificationStore(data).FindShown(launch.notificationId.value_or(-1));
  ASSERT_TRUE(stillShown) << "The game cancels it by its id";
  EXPECT_EQ(stillShown->desktopId, shown[0]["id"].get<std::int64_t>());
}

}  // namespace

#include <gmock/gmock.h>

#include <thread>

#include "app/local_services.h"
#include "base/text.h"
#include "engine/application.h"
#include "identity/notifications/external_notification_manager.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "platform/notifications/notification_locks.h"
#include "support/game/game_driver.h"
#include "support/game/logged_events.h"
#include "support/game/notification_bus.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

using GameNotifications::ExternalNotificationManager;
using platform::NotificationTypeEnum;
using namespace std::chrono_literals;
using testing::ElementsAre;

platform::DesktopNotificationCentre& Centre() { return platform::Get<platform::DesktopNotificationCentre>(); }

std::vector<int> PendingIds() {
  std::vector<int> ids;
  for (const auto& notification : Centre().Store().Pending()) ids.push_back(notification.id);
  return ids;
}

void WaitForSession(GameDriver& game) { game.Wait(1.2f); }

TEST(DesktopNotifications, FocusLostLeavesTwoPendingAndTheFirstReachesTheDesktopOnTime) {
  const NotificationBus bus;
  GameDriver game;
  Centre().SetAllowed(true);
  WaitForSession(game);
  const base::TimePoint now = game.Clock().Now();
  ExternalNotificationManager::UpdateNotificationTriggerTime(NotificationTypeEnum::Spin_wheel_available,
                                                             now + 5s);
  ExternalNotificationManager::UpdateNotificationTriggerTime(NotificationTypeEnum::Season_Ending_Soon,
                                                             now + 72h);

  engine::SetFocused(false);
  game.Frames(2);
  const std::vector<int> ids = PendingIds();
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ids[1]);

  game.Wait(4);
  EXPECT_TRUE(bus.Shown().empty());
  game.Wait(1.5f);
  game.WaitUntil([&] { return !bus.Shown().empty(); }, 3);
  const auto shown = bus.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["summary"], "Spin the Wheel of Fortune!");
  EXPECT_EQ(shown[0]["app"], "Brellix Football");
  EXPECT_EQ(shown[0]["desktopEntry"], "brellix-football");
  EXPECT_THAT(shown[0]["icon"].get<std::string>(), testing::EndsWith("notifications/ic_spin_wheel.svg"));
  EXPECT_THAT(shown[0]["actions"].get<std::vector<std::string>>(), ElementsAre("default", ""));
  EXPECT_EQ(PendingIds(), std::vector<int>{ids[1]});

  // Another loss of focus schedules anew: the season's notification keeps its id, the spin is past.
  engine::SetFocused(true);
  game.Wait(1.2f);
  engine::SetFocused(false);
  game.Frames(2);
  EXPECT_EQ(PendingIds(), std::vector<int>{ids[1]});
  EXPECT_EQ(bus.Closed().size(), 1u);
}

TEST(DesktopNotifications, WithoutANotificationServiceTheyCountAsOffAndNothingElseFails) {
  // A bus that is not there, whatever desktop the tests run on.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  LogCapture log;
  GameDriver game;
  Centre().SetAllowed(true);
  game.Frames(2);
  EXPECT_FALSE(Centre().MayPost());
  EXPECT_FALSE(ExternalNotificationManager::Instance()->AreNotificationsEnabled());
  EXPECT_EQ(log.Count("Notifications are off"), 1);
}

TEST(DesktopNotifications, TheNotifierTakesOverAtQuitAndAClickStartsTheGameWhichHandlesIt) {
  const NotificationBus bus;
  const TemporaryFolder data;
  const TemporaryFolder scratch;
  const base::TimePoint realNow = base::SystemClock().Now();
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

  // The game that a click starts: here a script that notes what it was given.
  const base::Path launched = scratch.Path() / "launched.txt";
  const base::Path script = scratch.Path() / "football";
  base::WriteFile(script, "#!/bin/sh\necho \"$@\" > '" + launched.native() + "'\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  app::HandOverNotifications({.dataFolder = data.Path()}, script);
  app::HandOverNotifications({.dataFolder = data.Path()}, script);  // A second one finds the first at work.

  const auto waitFor = [](const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!condition() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
    return condition();
  };
  ASSERT_TRUE(waitFor([&] { return bus.Shown().size() == 2; }, 15s));
  const auto shown = bus.Shown();
  EXPECT_EQ(shown[0]["summary"], "Spin the Wheel of Fortune!");
  EXPECT_EQ(shown[1]["summary"], "Your bag is ready!");
  EXPECT_GE(shown[0]["time"].get<std::int64_t>(), base::ToUnixMilliseconds(realNow + 4s));
  EXPECT_TRUE(platform::NotificationLock::IsTaken(data.Path(), platform::NotificationLock::Holder::Notifier));

  bus.Click(shown[0]["id"].get<std::int64_t>());
  ASSERT_TRUE(waitFor([&] { return base::ReadFile(launched).has_value(); }, 5s));
  EXPECT_TRUE(waitFor(
      [&] {
        return !platform::NotificationLock::IsTaken(data.Path(),
                                                    platform::NotificationLock::Holder::Notifier);
      },
      5s));
  std::vector<std::string> arguments;
  const std::string line = base::ReadFile(launched).value();
  for (const auto word : base::Split(base::Trim(line), ' ')) arguments.emplace_back(word);
  EXPECT_THAT(arguments, testing::Contains("--local-notification"));

  GameDriver game({.dataFolder = data.Path(), .arguments = {arguments.end() - 2, arguments.end()}});
  game.WaitUntil([] { return !LoggedEvents("Local_notification_Clicked_event").empty(); }, 5);
  EXPECT_THAT(LoggedEvents("Local_notification_Clicked_event"),
              ElementsAre(R"(notification_type="Spin_wheel_available")"));
  game.Frames(2);
  EXPECT_TRUE(Centre().Store().Shown().empty());
  EXPECT_TRUE(Centre().Store().Pending().empty());
  EXPECT_EQ(bus.Closed().size(), 2u);
}

}  // namespace

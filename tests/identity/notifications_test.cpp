/*
 * Tests local notifications from the catalogue to the click, and what the game does with push
 * messages and with the intent that launched it. InstallCentre swaps the platform's centre for a
 * TestCentre, which records what the game posts and keeps the handler through which a test
 * delivers a notification as the system would. Scheduling depends on order: start the driver,
 * install the centre, wait for the session, set trigger times, then take the focus away, which
 * turns those times into pending notifications. Clicks are judged by logged events and by whether
 * the centre was cleared.
 */
#include <gmock/gmock.h>

#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "core/app_utils.h"
#include "core/session/data_manager.h"
#include "engine/application.h"
#include "engine/preferences.h"
#include "identity/engagement/engagement_service.h"
#include "identity/notifications/external_notification_manager.h"
#include "identity/push/push_components.h"
#include "platform/device/app_process.h"
#include "platform/notifications/local_notifications.h"
#include "platform/notifications/notification_centre.h"
#include "platform/notifications/notification_plugin.h"
#include "platform/notifications/notification_store.h"
#include "social/friends/in_app_notification_manager.h"
#include "support/game/game_driver.h"
#include "support/game/home_fixture.h"
#include "support/game/logged_events.h"
#include "support/log_capture.h"
#include "ui/home/bags/bags_manager.h"

namespace {

using namespace GameNotifications;
using platform::NotificationTypeEnum;
using platform::SystemNotification;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The phone's notification centre, as a test sees it.
class TestCentre final : public platform::NotificationCentre {
 public:
  void Initialize() override { ++initializations; }
  void RegisterChannel(const platform::NotificationChannel& channel) override {
    channels.push_back(channel.id);
  }
  // Kept rather than called, so that a test can play the system's part and deliver a notification
  // whenever it likes.
  void SetDeliveredHandler(std::function<void(const SystemNotification&)> handler) override {
    delivered = std::move(handler);
  }
  // Posting under an id that is already pending replaces the older entry, and the new one goes to
  // the back: with 1 and 2 pending, sending 1 again leaves 2, 1.
  void Send(const SystemNotification& notification) override {
    std::erase_if(pending, [&](const auto& it) { return it.id == notification.id; });
    pending.push_back(notification);
  }
  void Cancel(int id) override {
    std::erase_if(pending, [&](const auto& it) { return it.id == id; });
  }
  // The count matters beside the clearing, since a pass that clears the list and posts the same
  // notifications again leaves it looking untouched.
  void CancelAll() override {
    pending.clear();
    ++cancelAlls;
  }
  bool MayPost() const override { return allowed; }
  std::optional<SystemNotification> LaunchNotification() const override { return launch; }
  int SdkLevel() const override { return 33; }
  bool IsPermissionGranted(std::string_view) const override { return allowed; }
  // Answers within the call, with the same flag that MayPost reads, so a test has no dialog to
  // wait for and the two cannot disagree.
  void RequestPermission(std::string_view, std::function<void(PermissionAnswer)> answer) override {
    answer({.granted = allowed});
  }
  void OpenNotificationSettings() override {}

  std::vector<SystemNotification> pending;
  std::vector<std::string> channels;
  std::function<void(const SystemNotification&)> delivered;
  std::optional<SystemNotification> launch;
  bool allowed = true;
  int initializations = 0;
  int cancelAlls = 0;
};

// The reference has to be taken before ownership moves to the platform, and it holds only while
// this centre stays installed.
TestCentre& InstallCentre() {
  auto centre = std::make_unique<TestCentre>();
  TestCentre& kept = *centre;
  platform::Install(std::move(centre));
  return kept;
}

// Reads the type out of the payload that a click would hand back, not out of the title, and keeps
// the order of posting.
std::vector<std::string> PendingTypes(const TestCentre& centre) {
  std::vector<std::string> types;
  for (const auto& notification : centre.pending)
    types.push_back(ReadUserInfo(notification.intentData)["type"]);
  return types;
}

// A time that has passed is accepted here; it is the scheduling pass, run later, that skips it and
// logs so.
void SetTrigger(NotificationTypeEnum type, base::TimePoint time) {
  ExternalNotificationManager::UpdateNotificationTriggerTime(type, time);
}

// The game after its first second, when the engagement session is open.
void WaitForSession(GameDriver& game) {
  using Brellix::Engagement::Services::EngagementService;
  // The service may not exist in the first frames, so the instance is checked before its tracker
  // is asked.
  game.WaitUntil([] {
    return EngagementService::Instance() && EngagementService::Instance()->Tracker().IsSessionActive();
  });
}

// The scheduling pass hangs on the loss of focus, and two frames give it room to run. The clock
// moves on by more than a second in each call, so a trigger that must outlast several rounds has
// to be set far enough ahead, as the 20 seconds of the spin wheel are.
void LeaveAndReturn(GameDriver& game) {
  engine::SetFocused(false);
  game.Frames(2);
  engine::SetFocused(true);
  game.Wait(1.1f);
}

TEST(NotificationCatalogue, TheSchedulerTakesTheFirstEntryAndTheChooserAvoidsRepeats) {
  GameDriver game({.scene = "empty"});
  NotificationHandler handler;
  EXPECT_EQ(handler.GetNotificationByType(NotificationTypeEnum::Season_Ending_Soon)->Id,
            "season_ending_soon");
  const auto bag = handler.GetNotificationByType(NotificationTypeEnum::Bag_available);
  EXPECT_EQ(bag->Id, "bag_available_001");
  EXPECT_EQ(bag->LargeIcon, "ic_rewards_icon");
  // Pins a position in the catalogue as well as a text: an entry put in before this one shifts the
  // index and fails the test.
  EXPECT_EQ(NotificationConstants::NotificationContents()[11].Title, "Your Bag is Ready! 🎒");
  // In English a player reads the catalogue's own words, emoji and all; only the race's texts are the
  // table's.
  for (const NotificationContent& entry : NotificationConstants::NotificationContents()) {
    if (entry.NotificationType == NotificationTypeEnum::Tile_race_update) continue;
    // UpdateLocalizationKeys writes into its argument, so it gets a copy and the catalogue's entry
    // stays as the measure.
    NotificationContent copy = entry;
    NotificationHandler::UpdateLocalizationKeys(copy);
    EXPECT_EQ(copy.Title, entry.Title) << entry.Id;
    EXPECT_EQ(copy.Body, entry.Body) << entry.Id;
  }

  // Replaces the random draw with a fixed one. A type is left out when the draw lies above its
  // probability, so a low draw lets most types through and leaves the handler's other rules to
  // decide.
  handler.drawShowProbability = [] { return 20; };
  using enum NotificationTypeEnum;
  // The handler remembers its picks, so the order of these calls matters: Reminder is refused here
  // and taken further down with the same draw of 20, after four other types have been picked.
  EXPECT_FALSE(handler.GetNextNotificationContent(Reminder, 60));
  EXPECT_FALSE(handler.GetNextNotificationContent(Daily_quest_available, 60));
  EXPECT_TRUE(handler.GetNextNotificationContent(Spin_wheel_available, 60));
  EXPECT_FALSE(handler.GetNextNotificationContent(Spin_wheel_available, 60));
  for (const auto type : {Daily_reward, New_Season_Ready, Bag_available})
    EXPECT_TRUE(handler.GetNextNotificationContent(type, 60));
  EXPECT_TRUE(handler.GetNextNotificationContent(Reminder, 60));
  // Five picks were made: the spin wheel, the three of the loop, and Reminder. The three refusals
  // before this line left no entry.
  EXPECT_EQ(handler.Record().LastNotificationIdList.size(), 5u);

  // Spin was picked once, so it lost ten points; 41 leaves out Season_Ending_Soon at 40.
  handler.drawShowProbability = [] { return 41; };
  EXPECT_FALSE(handler.GetNextNotificationContent(Season_Ending_Soon, 60));

  struct Case {
    int start, delta, result;
  };
  // The result is held between 20 and 100: 25 - 10 gives 15 and is raised to 20, 95 + 10 gives 105
  // and is cut to 100, and a step of 0 leaves 50 alone.
  for (const Case& c : {Case{25, -10, 20}, Case{95, 10, 100}, Case{50, 0, 50}}) {
    NotificationDataSave record;
    record.NotificationClickProbabilities = {{Bag_available, c.start}};
    record.UpdateClickProbability(Bag_available, c.delta);
    EXPECT_EQ(record.NotificationClickProbabilities[0].ClickProbability, c.result)
        << c.start << " " << c.delta;
  }
  NotificationDataSave record;
  record.NotificationClickProbabilities.clear();
  record.UpdateClickProbability(Tile_race_update, 5);
  // A type that the record does not hold yet gains an entry, which stands at the floor of 20 and
  // not at the bare step of 5.
  EXPECT_EQ(record.NotificationClickProbabilities.at(0).ClickProbability, 20);
  // An unknown name throws instead of falling back on some type, while digits are read as the
  // enum's value.
  EXPECT_THROW(NotificationConstants::GetNotificationType("bag_available"), std::invalid_argument);
  EXPECT_EQ(NotificationConstants::GetNotificationType("6"), Bag_available);
}

TEST(NotificationScheduling, FocusLostSchedulesEachFutureTriggerUnderItsOwnIdAndAgainReplacesThem) {
  GameDriver game;
  TestCentre& centre = InstallCentre();
  WaitForSession(game);
  const base::TimePoint now = game.Clock().Now();
  SetTrigger(NotificationTypeEnum::Spin_wheel_available, now + 20s);
  SetTrigger(NotificationTypeEnum::Season_Ending_Soon, now + 72h);
  SetTrigger(NotificationTypeEnum::New_Season_Ready, now - 1s);

  LogCapture log;
  LeaveAndReturn(game);
  // New_Season_Ready lies a second in the past and is left out. The order is checked too, because
  // the indices below rely on it: 0 is the spin wheel, 1 the season.
  EXPECT_THAT(PendingTypes(centre), ElementsAre("Spin_wheel_available", "Season_Ending_Soon"));
  ASSERT_EQ(centre.pending.size(), 2u);
  EXPECT_NE(centre.pending[0].id, centre.pending[1].id);
  // The post carries the exact trigger time, to the millisecond, and not a delay counted from the
  // moment the focus went.
  EXPECT_EQ(centre.pending[0].fireTime, base::ToUnixMilliseconds(now + 20s));
  EXPECT_EQ(centre.pending[1].largeIcon, "ic_season_icon");
  EXPECT_EQ(centre.pending[0].channelId, "default_channel");
  EXPECT_TRUE(log.Contains("Skipping scheduling for type: New_Season_Ready"));
  // The settings are loaded afresh, so this compares what was saved with what the centre holds:
  // the same ids in the same order.
  const auto settings = NotificationSettings::Load();
  ASSERT_EQ(settings.ScheduledNotifications.size(), 2u);
  EXPECT_EQ(settings.ScheduledNotifications[0].Id, centre.pending[0].id);
  EXPECT_EQ(settings.ScheduledNotifications[1].Id, centre.pending[1].id);

  const auto ids = std::pair(centre.pending[0].id, centre.pending[1].id);
  // Taken after the first round, so that the second must add exactly one. That shows a pass
  // clearing the centre and posting anew, while the equal ids show that they do not come from a
  // counter that runs on.
  const int cancels = centre.cancelAlls;
  LeaveAndReturn(game);
  EXPECT_EQ(centre.cancelAlls, cancels + 1);
  ASSERT_EQ(centre.pending.size(), 2u);
  EXPECT_EQ(std::pair(centre.pending[0].id, centre.pending[1].id), ids);

  // With the remote switch off, a pass leaves what is pending alone.
  RemoteConfigPreferences::SetNotificationStatus(false);
  // Gives the pass something new to post: had it run despite the switch, a third notification
  // would be pending.
  SetTrigger(NotificationTypeEnum::Bag_available, game.Clock().Now() + 1h);
  LeaveAndReturn(game);
  EXPECT_EQ(centre.cancelAlls, cancels + 1);
  EXPECT_EQ(centre.pending.size(), 2u);
}

TEST(NotificationScheduling, ANotificationThatComesWhileTheGameRunsCountsAsAClickAndCancelsTheRest) {
  GameDriver game;
  TestCentre& centre = InstallCentre();
  WaitForSession(game);
  struct Case {
    std::string intentData;
    std::vector<std::string> events;
    bool cancels;
  };
  // A known type is logged and clears the centre. An empty payload clears it without an event. An
  // unknown type is logged under the text it came with, but what is pending stays.
  for (const Case& c :
       {Case{R"({"type":"Bag_available"})", {R"(notification_type="Bag_available")"}, true},
        Case{"", {}, true}, Case{R"({"type":"Nonsense"})", {R"(notification_type="Nonsense")"}, false}}) {
    // Filled again for each case, since the one before may have emptied it.
    centre.pending = {{.id = 1}, {.id = 2}};
    const int before = centre.cancelAlls;
    // Events pile up over the whole test, so the number so far is noted and that many are cut from
    // the front below, which leaves the events of this case.
    const auto events = LoggedEvents("Local_notification_Clicked_event").size();
    centre.delivered({.id = 1, .title = "t", .intentData = c.intentData});
    game.Frames(2);
    auto logged = LoggedEvents("Local_notification_Clicked_event");
    logged.erase(logged.begin(), logged.begin() + static_cast<std::ptrdiff_t>(events));
    EXPECT_EQ(logged, c.events) << c.intentData;
    EXPECT_EQ(centre.cancelAlls, before + (c.cancels ? 1 : 0)) << c.intentData;
  }
  // The empty and the unknown payload came after the bag and did not overwrite its type.
  EXPECT_EQ(LocalNotificationClickProcessor::LastNotificationType(), NotificationTypeEnum::Bag_available);
}

TEST(NotificationScheduling, TheNotificationThatStartedTheGameIsHandledOnceTheManagerIsUp) {
  GameDriver game;
  TestCentre& centre = InstallCentre();
  // The launch notification has to be in place before the manager comes up, as it is asked for
  // during start-up and not delivered through the handler.
  centre.launch = SystemNotification{.id = 1006, .title = "Bag", .intentData = R"({"type":"Bag_available"})"};
  centre.pending = {{.id = 1007}};
  game.WaitUntil([] { return !LoggedEvents("Local_notification_Clicked_event").empty(); }, 3);
  EXPECT_THAT(LoggedEvents("Local_notification_Clicked_event"),
              ElementsAre(R"(notification_type="Bag_available")"));
  // The pending one has another id than the one that launched the game, so its absence shows that
  // the click cancelled the rest too.
  EXPECT_THAT(centre.pending, IsEmpty());
  EXPECT_EQ(centre.initializations, 1);
  EXPECT_THAT(centre.channels, ElementsAre("default_channel"));
}

class BagNotifications : public HomeFixture {};

TEST_F(BagNotifications, ABagThatIsGoneWhenFocusGoesTakesItsNotificationAlong) {
  BagDetailsContent ready;
  ready.bagId = "a";
  ready.bagType = "BASIC";
  ready.tier_type = 2;
  ready.locked_status = 2;
  ready.cost = "0";
  Arrive([&](UserDetails& profile) { profile.bagDetails.bags = {ready}; });
  game.WaitFor("emptySlot");
  WaitForSession(game);
  // A reference, so the checks after the second round see the triggers as they are then.
  const auto& triggers = platform::Get<platform::RecordedLocalNotifications>();
  LeaveAndReturn(game);
  EXPECT_TRUE(triggers.TriggerTime(NotificationTypeEnum::Bag_available));

  player.bagDetails.bags = {};
  // Rebuilds the home screen's bags from the emptied profile. This must come before the focus
  // goes, or the pass would still find the old bag.
  HomeScreen::BagsManager::Instance()->CreateBags();
  game.Frames(2);
  LeaveAndReturn(game);
  EXPECT_FALSE(triggers.TriggerTime(NotificationTypeEnum::Bag_available));
  EXPECT_FALSE(triggers.TriggerTime(NotificationTypeEnum::Bag_forgot_to_unlock));
}

TEST(PushAndLaunch, APushTokenNeverReachesTheLogAndARemoteActionOnlyLogsItsType) {
  GameDriver game({.scene = "empty"});
  LogCapture log;
  auto& remote = ExternalNotificationManager::Instance()->RemoteNotifications();
  remote.SetPushToken("secret-token-1234");
  remote.ProcessRemoteNotification({.Data = {{"action", "play_level"}}});
  game.Frames(2);
  EXPECT_FALSE(log.Contains("secret-token-1234"));
  // The length stands in for the token in the log: "secret-token-1234" has 17 characters.
  EXPECT_TRUE(log.Contains("A push token of 17 characters"));
  // The data names an action but no type, so the event falls back on "Unknown".
  EXPECT_THAT(LoggedEvents("Remote_notification_Clicked_event"),
              ElementsAre(R"(notification_type="Unknown")"));
}

class PushAtHome : public HomeFixture {};

// A challenge that a push brings opens its popup at home; one from nobody is dropped, so that no popup
// rejects a challenge for an empty id when its time runs out.
TEST_F(PushAtHome, AChallengeOpensItsPopupAndOneWithoutASenderIsDropped) {
  Arrive();
  game.WaitFor("homeScreen");
  LogCapture log;
  // A missing user_id and an empty one both count as no sender; the message's own "from" does not
  // make up for it.
  for (const auto& data : {std::map<std::string, std::string>{}, {{"user_id", ""}}}) {
    FirebaseMessaging::Instance()->OnMessageReceived({.from = "server", .data = data});
    game.Frames(2);
    EXPECT_FALSE(game.IsShown("challengePopup"));
  }
  EXPECT_EQ(log.Count("A push message without a sender is dropped"), 2);
  FirebaseMessaging::Instance()->OnMessageReceived({.from = "server", .data = {{"user_id", "friend-7"}}});
  game.WaitFor("challengePopup");
  EXPECT_TRUE(InAppNotificationManager::Instance->Holds("friend-7"));

  // As the server leaves one, in the folder that this install's token names.
  const base::Path folder = platform::PushFolderOf(engine::DataFolder());
  EXPECT_EQ(folder.filename(), platform::PushTokenOf(engine::DataFolder()));
  base::WriteFile(folder / "1-a.json", R"({"from":"football-server","data":{"user_id":"friend-8"}})");
  game.WaitUntil([] { return InAppNotificationManager::Instance->Holds("friend-8"); }, 3);
  // The file goes once its message is taken in, so the same message is not read from it again.
  EXPECT_FALSE(std::filesystem::exists(folder / "1-a.json"));
  // This remove throws on a folder that still has something in it, so it also checks that nothing
  // was left behind.
  std::filesystem::remove(folder);
}

// Records cancellations and lets the rest pass. The token handler and the receiver are dropped, so
// no token or message reaches the game through it.
class TestPlugin final : public platform::NotificationPlugin {
 public:
  void InitializeTokenLibrary(std::function<void(const std::string&)>) override {}
  void SetAppInForeground(bool) override {}
  void CancelNotification(int id) override { cancelled.push_back(id); }
  bool AreNotificationsEnabled() const override { return false; }
  void OpenNotificationSettings() override {}
  void SetReceiver(std::function<void(const std::string&)>) override {}

  std::vector<int> cancelled;
};

TEST(PushAndLaunch, TheLaunchIntentCancelsItsNotificationAndLeavesOnlyAPayloadThatReads) {
  struct Case {
    std::string json;
    std::optional<int> id;
    std::vector<int> cancelled;
    std::optional<std::string> sender;
  };
  // The id and the payload are handled apart. The first row cancels 7 without a payload; the last
  // has JSON cut off after the colon, so 4 is cancelled but no sender is left. The third shows
  // that an extra key does no harm.
  const Case cases[] = {
      {"", 7, {7}, std::nullopt},
      {"", std::nullopt, {}, std::nullopt},
      {R"({"sender_user_id":"u2","click_action":"com.brellix.football.play","extra":"x"})", 3, {3}, "u2"},
      {R"({"sender_user_id":)", 4, {4}, std::nullopt},
  };
  for (const Case& c : cases) {
    // IntentResponse is static, so without a process of its own a case could see the sender that
    // an earlier one left.
    RunInOwnProcess([&] {
      GameDriver game;
      // The extras and the plugin must both be installed before the frames run, because those
      // frames read the intent and cancel its notification.
      platform::Install(std::make_unique<platform::LocalAppProcess>(
          platform::LocalAppProcess::Extras{c.json, c.id}, std::vector<std::string>{}));
      auto plugin = std::make_unique<TestPlugin>();
      TestPlugin& kept = *plugin;
      platform::Install(std::move(plugin));
      game.Frames(3);
      EXPECT_EQ(kept.cancelled, c.cancelled) << c.json;
      const auto& response = DataManager::UIData::IntentResponse;
      EXPECT_EQ(response ? response->sender_user_id : std::nullopt, c.sender) << c.json;
    });
  }
}

}  // namespace

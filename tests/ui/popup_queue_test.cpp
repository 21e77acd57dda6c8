/*
 * Checks that popups scheduled through NotificationManager wait for home, appear one at a time by
 * priority, and keep coming however the one before ended. It also feeds the manager a batch of
 * server notifications, good and bad, and photographs stacked popups and toasts in each tour
 * language. The queue and the friends list are shared state that outlives a single call, so the
 * tests wait for the queue to empty or reset the list before they reuse them.
 */
#include <gmock/gmock.h>

#include "core/scenes/game_scene_manager.h"
#include "support/game/home_fixture.h"
#include "support/game/tour_languages.h"
#include "support/log_capture.h"
#include "ui/language/current_language.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/popups/notification_manager.h"

namespace {

using enum NotificationPriority;

engine::Object OpenMessage(std::string_view heading) {
  const engine::Object popup =
      UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetGenericPopup(), true);
  // Both buttons and OnClose share this one way out. It holds the popup by value because it runs
  // long after this function has returned.
  const auto close = [popup] { UI::DependencyManager::instance->ClosePopup(popup); };
  GenericPopupManager::PopupBasicBuilder(popup)
      .SetHeading(heading)
      .SetDescription(engine::Localise("After_straight_shots"))
      .SetLeftButton(engine::Localise("Search_Cancel"), ButtonState::ORANGE, close)
      .SetRightButton(engine::Localise("Collect"), ButtonState::GREEN, close)
      .OnClose(close);
  return popup;
}

void Schedule(std::string heading, NotificationPriority priority) {
  // The popup is built when its turn comes, not when it is scheduled, so the function keeps its
  // own copy of the heading.
  NotificationManager::SchedulePopup({[heading] { return OpenMessage(heading); }, priority});
}

using PopupQueue = HomeFixture;
class PopupTour : public HomeFixture, public testing::WithParamInterface<std::string> {};

TEST_F(PopupQueue, PopupsWaitForHomeAndComeOneAtATimeByPriority) {
  // The less urgent one goes in first, so only priority can explain the order in which they
  // appear.
  Schedule("Low", P2);
  Schedule("Urgent", P0);
  Arrive();
  EXPECT_TRUE(game.Shows("Urgent") && !game.Shows("Low"));
  game.Tap("rightButton");
  game.WaitForText("Low", 1);
}

TEST_F(PopupQueue, ItGoesOnHoweverAPopupEnds) {
  Arrive();
  // None of these uses the popup's own buttons: the back key, a tap high on the screen, and a
  // change of scene.
  const std::function<void()> endings[] = {
      [&] { game.PressBack(); },
      [&] {
        game.TapAt({0.5f, 0.15f});
      },
      [&] { GameSceneManager::Instance()->LoadBootStrapScene(); },
  };
  for (const auto& end : endings) {
    Schedule("First", P1);
    // With equal priority, popups come in the order in which they were scheduled.
    Schedule("Second", P1);
    game.WaitForText("First");
    end();
    game.WaitForText("Second");
    game.Wait(0.5f);
    game.Tap("rightButton");
    // The next round has to start with an empty queue, or its "First" would wait behind what is
    // left of this one.
    game.WaitUntil([] { return !NotificationManager::IsNotificationDisplaying(); });
    game.Wait(0.5f);
  }

  const LogCapture log(LogCapture::kFaultsExpected);
  // P0 puts the broken one ahead of "Third", so the queue has to get past the exception to show
  // it.
  NotificationManager::SchedulePopup({[]() -> engine::Object { throw std::runtime_error("broken"); }, P0});
  Schedule("Third", P2);
  game.WaitForText("Third", 1);
}

TEST_F(PopupQueue, ABatchOfNotificationsSurvivesBadEntriesAndAMissingFriendsList) {
  using enum NotificationType;
  Arrive();
  const LogCapture log;
  // An unknown bag, JSON that breaks off, the same new friend twice, and a removal whose content
  // is a bare id instead of JSON.
  const std::vector<NotificationClass> batch = {
      {.notificationContent = R"({"bagName":"HUGE"})", .notificationType = LEADERBOARD_REWARD},
      {.notificationContent = "{", .notificationType = REQUEST_ACCEPTED},
      {.notificationContent = R"({"userId":"new"})", .notificationType = REQUEST_ACCEPTED},
      {.notificationContent = R"({"userId":"new"})", .notificationType = REQUEST_ACCEPTED},
      {.notificationContent = "old", .notificationType = DELETE_FRIEND},
  };
  // A reference to the list that the manager itself works on, so the changes below reach it.
  auto& friends = DataManager::UIData::friendsData;
  friends.reset();
  NotificationManager::Instance->ShowNotifications(batch);
  // The first pass ran with no list at all. This one starts with "old" and must end with "new"
  // alone, added once despite its two entries.
  friends = FriendsDetails{.friends = {{.userId = "old"}}};
  NotificationManager::Instance->ShowNotifications(batch);
  EXPECT_THAT(friends->friends, testing::ElementsAre(testing::Field(&FriendInfo::userId, "new")));
  EXPECT_TRUE(log.Contains("HUGE"));
}

TEST_P(PopupTour, StackToastAndItemToasts) {
  CurrentLanguage::SetCode(GetParam());
  Arrive();
  game.Tap("profileButton");
  game.Wait(0.4f);
  OpenMessage(engine::Localise("Language"));
  game.Wait(0.5f);
  game.Screenshot("popups_stack_of_two_" + GetParam());
  // The message lies over the profile panel, so it is closed first.
  game.Tap("genericPopup/closeButton");
  game.Tap("profilePanel/closeButton");
  game.Wait(0.6f);

  bool isDone = false;
  NotificationManager::Instance->ShowItemNotification(
      {engine::Localise("Free_Coins_Button"), engine::Picture::Load("Sprites/Icons/coin"), 500});
  NotificationManager::Instance->SetItemNotificationsQueue(
      {{"Gems", engine::Picture::Load("Sprites/Icons/gem"), 3}}, [&] { isDone = true; });
  UI::DependencyManager::instance->ShowToast(engine::Localise("Holding_your_finger_on_the_screen"));
  game.Wait(0.5f);
  game.Screenshot("popups_toasts_" + GetParam());
  // The amount 3 is shown as "+3" after the name. The callback may run only once this last toast
  // is over, so isDone is still false while it shows.
  game.WaitForText("Gems  +3", 2.5f);
  EXPECT_FALSE(isDone);
  game.WaitUntil([&] { return isDone; }, 2.5f);
}

INSTANTIATE_TEST_SUITE_P(In, PopupTour, testing::ValuesIn(TourLanguages()));

}  // namespace

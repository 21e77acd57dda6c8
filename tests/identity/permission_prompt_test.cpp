/*
 * Takes the notification prompt through two starts of the game that share one data folder. The
 * first start runs in its own process, gives both answers and leaves the count of them in the
 * preferences; the second begins with fresh memory and must stay silent because of that saved
 * count. Permission itself lives in the desktop centre, which the test reads and resets directly.
 */
#include <gmock/gmock.h>

#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"
#include "identity/notifications/external_notification_manager.h"
#include "identity/notifications/permission_manager.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "support/game/logged_events.h"
#include "support/game/login_flows.h"
#include "support/game/notification_bus.h"
#include "support/temporary_folder.h"
#include "ui/language/language_utils.h"

namespace {

using Common::Utils::NotificationPermissionBase;
using Common::Utils::PermissionManager;
using PlayerPrefsConstant::NOTIFICATION_PERMISSION_COUNT;
using PlayerPrefsConstant::SESSION_COUNT;
using testing::ElementsAre;

platform::DesktopNotificationCentre& Centre() { return platform::Get<platform::DesktopNotificationCentre>(); }

// A desktop that can show notifications, and a data folder for two starts of the game.
class PermissionPromptTour : public testing::Test {
 protected:
  // Both belong to the fixture and not to a game, so they are there before the first start and
  // outlast the second.
  const NotificationBus bus;
  const TemporaryFolder data;
};

TEST_F(PermissionPromptTour, ThePromptLeadsToTheSettingsAndAfterTwoAnswersNeverReturns) {
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path(), .asksForNotifications = true});
    // Set in both starts before home is reached, so the session count cannot explain why the
    // prompt comes in one and not in the other.
    engine::prefs::SetInt(SESSION_COUNT, 1);
    ReachHome(game, [](server::Player& player) { player.profile.isAdDisabled = true; });
    game.WaitFor("genericPopup");
    EXPECT_TRUE(game.Shows(LanguageUtils::GetLocaleString("Turn_on_notif_desc")));
    game.Screenshot("notification_prompt");
    game.Tap("genericPopup/leftButton");
    game.WaitFor("notificationSettings");
    // Following the prompt to the settings grants nothing by itself; the switch does.
    EXPECT_FALSE(NotificationPermissionBase::HasNotificationPermission());
    game.Tap("notificationSwitch");
    game.Wait(0.3f);
    game.Screenshot("notification_settings");
    game.Tap("settingsDone");
    game.WaitUntilGone("notificationSettings");
    EXPECT_TRUE(NotificationPermissionBase::HasNotificationPermission());
    // Going to the settings counts as the first answer.
    EXPECT_EQ(engine::prefs::GetInt(NOTIFICATION_PERMISSION_COUNT), 1);

    // The system's own question, on the one road to it.
    Centre().SetAllowed(false);
    GameNotifications::ExternalNotificationManager::Instance()->OnEnableNotificationsClicked();
    game.WaitFor("notificationPermissionDialog");
    game.Screenshot("notification_system_dialog");
    game.Tap("denyButton");
    game.WaitUntilGone("notificationPermissionDialog");
    // The system's dialog keeps its own answer: this refusal adds nothing to the count, which goes
    // from 1 to 2 with the popup closed below.
    EXPECT_FALSE(Centre().IsAllowed());

    // A challenge asks again; closed, that is the second answer, and the last.
    PermissionManager::Instance->CheckSocialPermissions();
    game.WaitFor("genericPopup");
    game.Tap("genericPopup/closeButton");
    game.WaitUntilGone("genericPopup");
    EXPECT_EQ(engine::prefs::GetInt(NOTIFICATION_PERMISSION_COUNT), 2);
    EXPECT_THAT(LoggedEvents("notification_permission_event"), ElementsAre("action=1", "action=0"));
    PermissionManager::Instance->CheckSocialPermissions();
    // A popup that stays away can only be shown by giving it time to come.
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("genericPopup"));
  });
  GameDriver game({.dataFolder = data.Path(), .asksForNotifications = true});
  engine::prefs::SetInt(SESSION_COUNT, 1);
  WaitForHome(game);
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("genericPopup"));
  EXPECT_EQ(engine::prefs::GetInt(NOTIFICATION_PERMISSION_COUNT), 2);
}

}  // namespace

/*
 * Moves notifications between the store's lists, the desktop bus and the game's handlers.
 * Initialize starts a poll that schedules its own next run: it takes what is due out of the store,
 * hands it to the game or the desktop, then withdraws lapsed challenges. A click comes back from
 * the bus as an id and is looked up in the store's shown list, so a record has to be there before
 * it goes on the desktop. Permission to post is the stored switch together with a working bus.
 */
#include "platform/notifications/desktop_notification_centre.h"

#include "base/log.h"
#include "engine/application.h"
#include "engine/assets/templates.h"
#include "engine/field.h"
#include "engine/routine.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "platform/notifications/pushed_challenges.h"

namespace platform {
namespace {

constexpr float kPollInterval = 0.25f;
// Android asks no more once the player has refused twice.
constexpr int kRefusalsBeforeSilence = 2;

}  // namespace

base::Path NotificationIcon(std::string_view name) {
  if (name.empty()) return {};
  const base::Path path = base::AssetsFolder() / "notifications" / (std::string(name) + ".svg");
  std::error_code error;
  // The overload with an error code makes a failed check read as no picture instead of throwing.
  return std::filesystem::exists(path, error) ? path : base::Path();
}

DesktopNotificationCentre::DesktopNotificationCentre(const base::Path& dataFolder,
                                                     std::optional<int> launchedBy)
    : store(dataFolder), gameLock(dataFolder, NotificationLock::Holder::Game) {
  if (launchedBy) {
    // A copy, so LaunchNotification still gives it after the record has left the store.
    launch = store.FindShown(*launchedBy);
    if (!launch) base::log::Warning("The notification {} that started the game is gone", *launchedBy);
  }
}

DesktopNotificationCentre::~DesktopNotificationCentre() = default;

void DesktopNotificationCentre::Initialize() {
  // A second call would start a second chain of polls beside the first.
  if (initialized) return;
  initialized = true;
  bus.onAction = [this](int id, const std::string& key) { OnClick(id, key); };
  Poll();
}

// A tap on a notification opens its app; Reject on a challenge only takes the challenge away.
void DesktopNotificationCentre::OnClick(int id, const std::string& key) {
  auto notification = store.FindShown(id);
  if (!notification) return;
  // Removed before a handler runs: the handler may Send the same id again, and a Remove after it
  // would erase the new record. A second click on the same notification finds no record and does
  // nothing.
  store.Remove(id);
  if (pushed_challenges::IsOne(*notification)) {
    bus.CloseDesktopId(notification->desktopId);
    const auto message = pushed_challenges::ButtonMessageOf(*notification, key);
    if (!message) return;
    engine::BringToFront();
    if (buttonClicked) buttonClicked(*message);
    return;
  }
  engine::BringToFront();
  notification->clicked = key;
  if (delivered) delivered(*notification);
}

void DesktopNotificationCentre::ShowPushed(const SystemNotification& notification) {
  // Stored first, because SetDesktopId changes a record that is already in the shown list. If the
  // desktop shows nothing, the record is taken out again.
  store.AddShown(notification);
  if (!ShowOnDesktop(bus, store, notification)) store.Remove(notification.id);
}

void DesktopNotificationCentre::TakeAwayLapsed(std::int64_t now) {
  // Shown gives a copy of the list, so removing inside the loop does not disturb it.
  for (const auto& notification : store.Shown()) {
    if (!pushed_challenges::HasLapsed(notification, now)) continue;
    bus.CloseDesktopId(notification.desktopId);
    store.Remove(notification.id);
  }
}

void DesktopNotificationCentre::Poll() {
  const std::int64_t now = base::ToUnixMilliseconds(engine::Now());
  // TakeDue has already moved these to the shown list, where ShowOnDesktop needs them.
  for (auto& notification : store.TakeDue(now)) Deliver(std::move(notification));
  TakeAwayLapsed(now);
  engine::AfterRealSeconds(this, kPollInterval, [this] { Poll(); });
}

void DesktopNotificationCentre::Deliver(SystemNotification notification) {
  if (engine::IsFocused() && delivered) {
    store.Remove(notification.id);
    delivered(notification);
    return;
  }
  ShowOnDesktop(bus, store, notification);
}

bool DesktopNotificationCentre::ShowOnDesktop(DesktopBus& bus, const NotificationStore& store,
                                              const SystemNotification& notification) {
  // The default entry is put in once here and skipped in the loop: stored keys a, default, b
  // become default, a, b.
  std::vector<DesktopBus::Button> buttons{{"default", ""}};
  for (const auto& button : notification.buttons) {
    if (button.key != "default") buttons.push_back({button.key, button.label});
  }
  const std::string& icon = notification.largeIcon.empty() ? notification.smallIcon : notification.largeIcon;
  const std::int64_t desktopId =
      bus.Show(notification.id, notification.title, notification.text, NotificationIcon(icon), buttons);
  if (desktopId == 0) return false;
  store.SetDesktopId(notification.id, desktopId);
  return true;
}

void DesktopNotificationCentre::RegisterChannel(const NotificationChannel& channel) {
  base::log::Debug("Notification channel {} ({})", channel.id, channel.name);
}

void DesktopNotificationCentre::SetDeliveredHandler(std::function<void(const SystemNotification&)> handler) {
  delivered = std::move(handler);
}

void DesktopNotificationCentre::Send(const SystemNotification& notification) {
  // AddPending drops the shown record and the desktop id in it, so the close comes first. A
  // fireTime already past is taken up at the next poll.
  if (const auto shown = store.FindShown(notification.id)) bus.CloseDesktopId(shown->desktopId);
  store.AddPending(notification);
}

void DesktopNotificationCentre::Cancel(int id) {
  if (const auto shown = store.FindShown(id)) bus.CloseDesktopId(shown->desktopId);
  store.Remove(id);
}

void DesktopNotificationCentre::CancelAll() {
  for (const auto& notification : store.Shown()) bus.CloseDesktopId(notification.desktopId);
  store.RemoveAll();
}

bool DesktopNotificationCentre::MayPost() const { return IsAllowed() && bus.IsAvailable(); }

bool DesktopNotificationCentre::IsPermissionGranted(std::string_view permission) const {
  return permission == kPostNotifications && MayPost();
}

void DesktopNotificationCentre::RequestPermission(std::string_view permission,
                                                  std::function<void(PermissionAnswer)> answer) {
  if (permission != kPostNotifications) return;
  if (IsPermissionGranted(permission)) {
    engine::AfterRealSeconds(this, 0, [answer] { answer({.granted = true}); });
    return;
  }
  const auto settings = store.Settings();
  // The first refusal stores 1, and 1 < 2 still lets the question come again; the second stores 2,
  // and from then on a request is refused without a dialog.
  if (settings.refusals >= kRefusalsBeforeSilence || !bus.IsAvailable()) {
    engine::AfterRealSeconds(this, 0, [answer] { answer({.granted = false, .canAskAgain = false}); });
    return;
  }
  const engine::Object dialog = engine::Instantiate("Prefabs/Platform/NotificationPermissionDialog");
  engine::KeepAcrossScenes(dialog);
  dialog.Signal("answered").Add(this, [this, dialog, answer] {
    // Read before Destroy; a dialog without the property counts as a refusal.
    const bool allow = dialog.Property("lastAnswer").Or(false);
    dialog.Destroy();
    // Read afresh, since the settings may have changed while the dialog was open.
    auto settings = store.Settings();
    settings.allowed = allow;
    if (!allow) settings.refusals += 1;
    store.SetSettings(settings);
    answer(
        {.granted = allow && bus.IsAvailable(), .canAskAgain = settings.refusals < kRefusalsBeforeSilence});
  });
}

void DesktopNotificationCentre::OpenNotificationSettings() {
  const engine::Object sheet = engine::Instantiate("Prefabs/Platform/NotificationSettingsSheet");
  engine::KeepAcrossScenes(sheet);
  sheet.Set("allowed", IsAllowed());
  sheet.Signal("closed").Add(this, [this, sheet] {
    SetAllowed(sheet.Property("allowed").Or(false));
    sheet.Destroy();
  });
}

void DesktopNotificationCentre::SetAllowed(bool allowed) const {
  // Reads first to keep the refusal count, which switching back on does not reset.
  auto settings = store.Settings();
  settings.allowed = allowed;
  store.SetSettings(settings);
}

}  // namespace platform

/*
 * Keeps the pending and shown notifications, the permission settings and the push token as files
 * under the data folder. The lists are not cached: each change reads the whole file, alters the
 * copy and writes it back, so a later call also sees what another process wrote. Adding drops the
 * id from both lists first, which keeps an id in at most one of them.
 */
#include "platform/notifications/notification_store.h"

#include <algorithm>
#include <random>

#include "base/log.h"

namespace platform {
namespace {

constexpr char kListsFile[] = "notifications.json";
constexpr char kSettingsFile[] = "system_settings.json";
constexpr std::size_t kTokenLength = 64;

void Drop(std::vector<SystemNotification>& list, int id) {
  std::erase_if(list, [&](const SystemNotification& it) { return it.id == id; });
}

// The token names a folder: one that was edited into anything but hexadecimal digits does not count.
std::optional<std::string> KeptPushToken(const base::Path& file) {
  const auto kept = base::ReadFile(file);
  // The length is that of the whole file, so a token followed by a line break has 65 characters
  // and does not count. Capital letters do not count either.
  if (!kept || kept->size() != kTokenLength) return std::nullopt;
  const bool hex =
      std::ranges::all_of(*kept, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  return hex ? kept : std::nullopt;
}

base::Path PushTokenFile(const base::Path& dataFolder) {
  return NotificationStore::FolderOf(dataFolder) / "push_token";
}

}  // namespace

base::Path PushFolderOf(const base::Path& dataFolder) {
  base::Path folder = std::filesystem::absolute(dataFolder).lexically_normal();
  // A trailing slash leaves an empty file name, and parent_path would then strip just the slash.
  // So /games/data/ becomes /games/data here, and the push folder lies under /games, beside the
  // data folder and not in it.
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.parent_path() / "brellix-football-push" / PushTokenOf(dataFolder);
}

bool HasPushToken(const base::Path& dataFolder) {
  // Looks without making a token, unlike PushTokenOf and PushFolderOf.
  return KeptPushToken(PushTokenFile(dataFolder)).has_value();
}

std::string PushTokenOf(const base::Path& dataFolder) {
  const base::Path file = PushTokenFile(dataFolder);
  if (auto kept = KeptPushToken(file)) return *std::move(kept);
  std::random_device entropy;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  // Each digit carries 4 random bits: a draw of 45 gives 45 % 16 = 13, the digit d.
  for (std::size_t i = 0; i < kTokenLength; ++i) token += kHex[entropy() % 16];
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!base::WriteFile(file, token)) base::log::Error("Cannot keep the push token");
  return token;
}

NotificationStore::NotificationStore(base::Path dataFolder) : folder(FolderOf(dataFolder)) {}

NotificationStore::Lists NotificationStore::Read() const {
  const auto text = base::ReadFile(folder / kListsFile);
  if (!text) return {};
  // A missing file and one that does not decode both give empty lists, so callers need no case for
  // a first run.
  return base::Decode<Lists>(*text, "the pending notifications").value_or(Lists{});
}

void NotificationStore::Write(const Lists& lists) const {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!base::WriteFile(folder / kListsFile, base::Encode(lists, 2)))
    base::log::Error("Cannot write the pending notifications in {}", folder.native());
}

std::vector<SystemNotification> NotificationStore::Pending() const { return Read().pending; }
std::vector<SystemNotification> NotificationStore::Shown() const { return Read().shown; }

void NotificationStore::AddPending(const SystemNotification& notification) const {
  Lists lists = Read();
  Drop(lists.pending, notification.id);
  Drop(lists.shown, notification.id);
  lists.pending.push_back(notification);
  // Stable, so notifications with the same fireTime stay in the order they were added; TakeDue
  // hands them out in this order.
  std::stable_sort(lists.pending.begin(), lists.pending.end(),
                   [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
  Write(lists);
}

void NotificationStore::AddShown(const SystemNotification& notification) const {
  Lists lists = Read();
  Drop(lists.pending, notification.id);
  Drop(lists.shown, notification.id);
  lists.shown.push_back(notification);
  Write(lists);
}

std::vector<SystemNotification> NotificationStore::TakeDue(std::int64_t now) const {
  Lists lists = Read();
  std::vector<SystemNotification> due;
  std::erase_if(lists.pending, [&](const SystemNotification& it) {
    // A fireTime equal to now is due: at 1000, those of 900 and 1000 are taken and one of 1001
    // stays.
    if (it.fireTime > now) return false;
    due.push_back(it);
    return true;
  });
  // The game polls several times a second, and this spares the file a write when nothing is due.
  if (due.empty()) return due;
  for (const auto& notification : due) {
    // The move to the shown list goes out in the same write as the removal from pending, so a
    // later call does not take the same one twice.
    Drop(lists.shown, notification.id);
    lists.shown.push_back(notification);
  }
  Write(lists);
  return due;
}

std::optional<SystemNotification> NotificationStore::FindShown(int id) const {
  for (const auto& notification : Read().shown) {
    if (notification.id == id) return notification;
  }
  return std::nullopt;
}

void NotificationStore::Remove(int id) const {
  Lists lists = Read();
  Drop(lists.pending, id);
  Drop(lists.shown, id);
  Write(lists);
}

void NotificationStore::SetDesktopId(int id, std::int64_t desktopId) const {
  Lists lists = Read();
  for (auto& notification : lists.shown) {
    // An id that is not in the shown list changes nothing, so the record has to be added before
    // this call.
    if (notification.id == id) notification.desktopId = desktopId;
  }
  Write(lists);
}

// The settings and the push token lie in files of their own and stay.
void NotificationStore::RemoveAll() const { Write({}); }

NotificationStore::SystemSettings NotificationStore::Settings() const {
  const auto text = base::ReadFile(folder / kSettingsFile);
  if (!text) return {};
  return base::Decode<SystemSettings>(*text, "the notification settings").value_or(SystemSettings{});
}

// Replaces the settings as a whole; a caller that changes one field starts from Settings() to keep
// the others.
void NotificationStore::SetSettings(const SystemSettings& settings) const {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!base::WriteFile(folder / kSettingsFile, base::Encode(settings, 2)))
    base::log::Error("Cannot write the notification settings in {}", folder.native());
}

}  // namespace platform

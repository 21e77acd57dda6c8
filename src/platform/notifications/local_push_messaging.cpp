/*
 * Polls the folder that belongs to this install's push token and turns the files in it into
 * messages. Subscribe starts the one chain of polls; Watch then hands each message to the
 * subscriber, and while the game is not focused it may also have the centre show a notification
 * for it.
 */
#include "platform/notifications/local_push_messaging.h"

#include <algorithm>

#include "base/log.h"
#include "base/record.h"
#include "engine/application.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "platform/notifications/notification_store.h"
#include "platform/notifications/pushed_challenges.h"

namespace platform {
namespace {

constexpr float kWatchInterval = 0.5f;

struct StoredMessage {
  std::string from;
  std::map<std::string, std::string> data;
  RECORD_FIELDS(from, data)
};

}  // namespace

void LocalPushMessaging::CheckDependencies(std::function<void(bool available)> done) {
  engine::AfterRealSeconds(this, 0, [done] { done(true); });
}

void LocalPushMessaging::Subscribe(std::function<void(const std::string& token)> onToken,
                                   std::function<void(const Message& message)> newOnMessage) {
  // Set before Watch, which runs at once and may already find messages; these reach the subscriber
  // before the token does. A later Subscribe replaces the handler but starts no second chain.
  onMessage = std::move(newOnMessage);
  engine::AfterRealSeconds(this, 0, [this, onToken] { onToken(PushTokenOf(dataFolder)); });
  if (!watching) {
    watching = true;
    Watch();
  }
}

void LocalPushMessaging::Watch() {
  for (const Message& message : TakeMessages(PushFolderOf(dataFolder))) {
    if (centre && !engine::IsFocused() && centre->MayPost()) {
      const auto notification = pushed_challenges::NotificationOf(message, centre->Store(),
                                                                  base::ToUnixMilliseconds(engine::Now()));
      if (notification) centre->ShowPushed(*notification);
    }
    if (onMessage) onMessage(message);
  }
  engine::AfterRealSeconds(this, kWatchInterval, [this] { Watch(); });
}

std::vector<PushMessaging::Message> LocalPushMessaging::TakeMessages(const base::Path& folder) {
  std::error_code error;
  std::vector<base::Path> files;
  // With the error code, a folder that does not exist yet gives no files instead of an exception.
  // The paths are gathered first, so nothing is deleted during the walk.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // The order is that of the names as text: 10.json comes before 9.json, so names must sort by
  // age.
  std::sort(files.begin(), files.end());
  std::vector<Message> messages;
  for (const base::Path& file : files) {
    const auto text = base::ReadFile(file);
    // Deleted before decoding, so a file that does not decode is not met again at the next poll.
    std::filesystem::remove(file, error);
    if (!text) continue;
    if (auto stored = base::Decode<StoredMessage>(*text, "a push message"))
      messages.push_back({std::move(stored->from), std::move(stored->data)});
  }
  return messages;
}

}  // namespace platform

/*
 * Chooses what the next notification of a requested type says, or refuses it, and remembers the
 * choice so that later calls vary. A request must pass a random draw against the type's click
 * probability, then availability, then the checks against recent history. A refusal leaves the
 * record as it was; a success extends it, lowers the type's probability and saves. Content is
 * handed out as a copy of a catalogue entry with its texts replaced by the player's language. The
 * constructor loads the stored record, so the history carries over between runs.
 */
#include "identity/notifications/notification_handler.h"

#include <algorithm>

#include "base/log.h"
#include "core/cache/brellix_save.h"
#include "engine/time.h"
#include "identity/notifications/external_notification_manager.h"
#include "ui/language/language_utils.h"

namespace GameNotifications {
namespace {

// The floor keeps a type from dropping out for good: at 20 it still passes the default draw 21
// times in 100.
constexpr int kMinProbability = 20;
constexpr int kMaxProbability = 100;
// Counts back from the newest entry, for the types and for the ids alike.
constexpr std::size_t kRecent = 3;

// Keeps a probability within 20 to 100: 15 becomes 20 and 130 becomes 100.
int Limited(int value) {
  value = std::min(value, kMaxProbability);
  return value <= kMinProbability ? kMinProbability : value;
}

std::string JoinTypes(const std::vector<NotificationTypeEnum>& types) {
  std::string joined;
  for (const auto type : types) {
    if (!joined.empty()) joined += ", ";
    joined += platform::NameOf(type);
  }
  return joined;
}

}  // namespace

std::string LocalIsoTime(base::TimePoint time) {
  constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";
  const std::string local = base::FormatTime(time, kPattern, base::Zone::Local);
  // Reading the local text as if it were UTC yields the zone's offset as a difference. For
  // 12:00:00 UTC in a zone at +05:30 the text says 17:30:00, which is 330 minutes ahead and prints
  // as +05:30. If the text can't be parsed, the offset is 0.
  const auto asUtc = base::ParseTime(local, kPattern, base::Zone::Utc);
  // The pattern has no fraction, so the difference must be taken from whole seconds. Rounding down
  // also keeps the fraction from being negative for times before 1970.
  const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(time);
  const int offsetMinutes =
      asUtc ? static_cast<int>(std::chrono::round<std::chrono::minutes>(*asUtc - wholeSeconds).count()) : 0;
  const auto fraction = std::chrono::duration_cast<std::chrono::milliseconds>(time - wholeSeconds).count();
  // The sign is printed separately, so hours and minutes are split from the absolute value: -210
  // gives -03:30.
  const int offset = std::abs(offsetMinutes);
  return fmt::format("{}T{}.{:03}0000{}{:02}:{:02}", local.substr(0, 10), local.substr(11), fraction,
                     offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

void NotificationDataSave::UpdateClickProbability(NotificationTypeEnum type, int deltaProbab) {
  for (auto& entry : NotificationClickProbabilities) {
    if (entry.NotificationType == type) {
      entry.ClickProbability = Limited(entry.ClickProbability + deltaProbab);
      return;
    }
  }
  // A type without an entry starts from the delta alone, so a negative delta stores the floor of
  // 20.
  NotificationClickProbabilities.push_back({type, Limited(deltaProbab)});
}

void NotificationDataSave::UpdateLastNotification(NotificationTypeEnum type, const std::string& id,
                                                  std::string time) {
  // The type list starts with a Reminder that has no id, so it can be one longer than the id list;
  // don't pair the two by index.
  LastNotificationTypeList.push_back(type);
  LastNotificationIdList.push_back(id);
  LastNotificationTime = time.empty() ? LocalIsoTime(engine::Now()) : std::move(time);
}

NotificationHandler::NotificationHandler()
    : random(static_cast<std::mt19937::result_type>(base::ToUnixMilliseconds(engine::Now()))) {
  if (auto stored = BrellixSave::Load<NotificationDataSave>()) {
    notificationDataSave = std::move(*stored);
  } else {
    // Without a stored record the defaults are written at once.
    SaveNotificationData();
  }
}

std::optional<NotificationContent> NotificationHandler::GetNotificationByType(
    NotificationTypeEnum type) const {
  for (const auto& entry : NotificationConstants::NotificationContents()) {
    if (entry.NotificationType != type) continue;
    base::log::Info("Notification Original content - Type: {}, Title: {}, Body: {}", platform::NameOf(type),
                    entry.Title, entry.Body);
    // The catalogue is shared and constant, so the texts are replaced in a copy. Unlike
    // GetNextNotificationContent, this lookup records nothing and leaves the probabilities alone.
    NotificationContent copy = entry;
    UpdateLocalizationKeys(copy);
    return copy;
  }
  return std::nullopt;
}

std::optional<NotificationContent> NotificationHandler::GetNextNotificationContent(NotificationTypeEnum type,
                                                                                   int deltaTimeInMinutes) {
  // One draw serves all types in this call, which lets the log list the types that would have
  // passed beside the requested one.
  const int showProbability =
      drawShowProbability ? drawShowProbability() : std::uniform_int_distribution<int>(0, 99)(random);
  std::vector<NotificationTypeEnum> eligible;
  for (const auto& entry : notificationDataSave.NotificationClickProbabilities) {
    if (entry.ClickProbability >= showProbability) eligible.push_back(entry.NotificationType);
  }
  base::log::Info(
      "NotificationHandler: GetNextNotificationContent for type {}, showProbability: {}, eligible types: {}",
      platform::NameOf(type), showProbability, JoinTypes(eligible));
  if (std::find(eligible.begin(), eligible.end(), type) == eligible.end()) return std::nullopt;

  for (const auto& entry : NotificationConstants::NotificationTypeAvailability()) {
    if (entry.NotificationType == type && !entry.IsAvailable) return std::nullopt;
  }

  const auto& types = notificationDataSave.LastNotificationTypeList;
  if (const auto last = std::find(types.rbegin(), types.rend(), type); last != types.rend()) {
    // The newest entry has distance 0, so adding 1 gives its place from the end, and places 1 to 3
    // refuse the type. In a fresh record, Reminder is therefore refused until three other types
    // have been recorded.
    if (static_cast<std::size_t>(last - types.rbegin()) + 1 <= kRecent) return std::nullopt;
  }

  const auto& ids = notificationDataSave.LastNotificationIdList;
  // With three ids or fewer the whole list counts, since stepping back three from the end could
  // pass its beginning.
  const auto recentIds = ids.size() > kRecent ? ids.end() - kRecent : ids.begin();
  std::vector<const NotificationContent*> candidates;
  for (const auto& entry : NotificationConstants::NotificationContents()) {
    if (entry.NotificationType == type && std::find(recentIds, ids.end(), entry.Id) == ids.end())
      candidates.push_back(&entry);
  }
  if (candidates.empty()) return std::nullopt;

  const NotificationContent& chosen =
      *candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
  // The recorded time is when the notification is due, deltaTimeInMinutes from now, not the moment
  // of the choice.
  UpdateLastNotificationData(type, chosen.Id, deltaTimeInMinutes);
  UpdateClickProbabilityData(type, -ExternalNotificationManager::kReduceDeltaOnNotificationFire);
  NotificationContent copy = chosen;
  UpdateLocalizationKeys(copy);
  return copy;
}

void NotificationHandler::UpdateLastNotificationData(NotificationTypeEnum type, const std::string& id,
                                                     int deltaTimeInMinutes) {
  notificationDataSave.UpdateLastNotification(
      type, id, LocalIsoTime(engine::Now() + std::chrono::minutes(deltaTimeInMinutes)));
  SaveNotificationData();
}

void NotificationHandler::UpdateClickProbabilityData(NotificationTypeEnum type, int deltaProbab) {
  notificationDataSave.UpdateClickProbability(type, deltaProbab);
  SaveNotificationData();
}

// Overwrites the texts in place, so callers pass a copy. An empty key leaves its text unchanged.
void NotificationHandler::UpdateLocalizationKeys(NotificationContent& content) {
  if (!content.Title_key.empty()) content.Title = LanguageUtils::GetLocaleString(content.Title_key);
  if (!content.Body_key.empty()) content.Body = LanguageUtils::GetLocaleString(content.Body_key);
}

void NotificationHandler::SaveNotificationData() const { BrellixSave::Save(notificationDataSave); }

}  // namespace GameNotifications

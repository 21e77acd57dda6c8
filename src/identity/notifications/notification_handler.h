#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/record.h"
#include "identity/notifications/notification_constants.h"

namespace GameNotifications {

// Which notifications were chosen lately. The click probabilities start from the defaults in every run and
// are not stored.
struct NotificationDataSave {
  std::vector<NotificationTypeEnum> LastNotificationTypeList{NotificationTypeEnum::Reminder};
  std::vector<std::string> LastNotificationIdList;
  std::string LastNotificationTime;
  RECORD_FIELDS(LastNotificationTypeList, LastNotificationIdList, LastNotificationTime)

  std::vector<NotifTypeWithClickProbab> NotificationClickProbabilities =
      NotificationConstants::NotificationClickProbabilities();

  void UpdateClickProbability(NotificationTypeEnum type, int deltaProbab);
  void UpdateLastNotification(NotificationTypeEnum type, const std::string& id, std::string time);
};

// Local time as "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm".
std::string LocalIsoTime(base::TimePoint time);

// Picks what a notification of a type says.
class NotificationHandler {
 public:
  NotificationHandler();

  // The first catalogue entry of the type, in the player's language.
  std::optional<NotificationContent> GetNotificationByType(NotificationTypeEnum type) const;
  // A choice that weighs the types by how often they are clicked and avoids repeating itself.
  std::optional<NotificationContent> GetNextNotificationContent(NotificationTypeEnum type,
                                                                int deltaTimeInMinutes);
  void UpdateLastNotificationData(NotificationTypeEnum type, const std::string& id, int deltaTimeInMinutes);
  void UpdateClickProbabilityData(NotificationTypeEnum type, int deltaProbab);
  static void UpdateLocalizationKeys(NotificationContent& content);
  void SaveNotificationData() const;

  const NotificationDataSave& Record() const { return notificationDataSave; }
  // For the tests: the next draw of the show probability.
  std::function<int()> drawShowProbability;

 private:
  NotificationDataSave notificationDataSave;
  std::mt19937 random;
};

}  // namespace GameNotifications

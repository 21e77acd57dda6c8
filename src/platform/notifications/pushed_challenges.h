#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/notifications/notification_centre.h"
#include "platform/notifications/notification_store.h"
#include "platform/notifications/push_messaging.h"

namespace platform {

// A friend's challenge that a push brings while the game is closed, as the phone's system shows it: on the
// desktop, with the buttons Play and Reject. A click on it, or on Play, starts the game with the launch
// extras "notification_json_data" and "notification_id" that a tapped push notification carries.
namespace pushed_challenges {

// The click actions that the extras name, as the game reads them.
inline constexpr char kClickAction[] = "com.brellix.football.friend_challenged";
inline constexpr char kPlayAction[] = "com.brellix.football.play";
// The keys of the buttons.
inline constexpr char kPlayButton[] = "play";
inline constexpr char kRejectButton[] = "reject";
// The channel that marks them among the notifications of a data folder.
inline constexpr char kChannel[] = "friend_challenges";

// The notification for it, in the selected language, under an id of its own: the one of an earlier challenge
// from the same friend, which it replaces, else a free one. None for a push that names no sender.
std::optional<SystemNotification> NotificationOf(const PushMessaging::Message& message,
                                                 const NotificationStore& store);

bool IsOne(const SystemNotification& notification);

// The "notification_json_data" of a click on it with this button key; none for Reject.
std::optional<std::string> LaunchDataOf(const SystemNotification& notification, std::string_view key);

}  // namespace pushed_challenges
}  // namespace platform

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

// The key of the push's data that tells in how many seconds the challenge lapses.
inline constexpr char kLapsesInKey[] = "challenge_lapses_in";
// How long one lasts when the push does not say: as long as the game's popup of it.
inline constexpr std::int64_t kDefaultLifetime = 30'000;

// The notification for it, in the selected language, under an id of its own: the one of an earlier challenge
// from the same friend, which it replaces, else a free one. It lapses with the challenge. None for a push
// that names no sender. `now` is in Unix milliseconds.
std::optional<SystemNotification> NotificationOf(const PushMessaging::Message& message,
                                                 const NotificationStore& store, std::int64_t now);

bool IsOne(const SystemNotification& notification);

// The "notification_json_data" of a click on it with this button key; none for Reject.
std::optional<std::string> LaunchDataOf(const SystemNotification& notification, std::string_view key);
// What the plug-in hands the running game for a click on it with this key, {"sender_user_id",
// "click_Action"}; none for Reject, which only takes it away.
std::optional<std::string> ButtonMessageOf(const SystemNotification& notification, std::string_view key);

// Whether a shown one has lapsed by `now`, in Unix milliseconds.
bool HasLapsed(const SystemNotification& notification, std::int64_t now);

}  // namespace pushed_challenges
}  // namespace platform

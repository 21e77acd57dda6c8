/*
 * Turns a friend's challenge from a push into a desktop notification, and turns a click on that
 * notification back into JSON for the game. NotificationOf packs the sender and the challenge key
 * into intentData. LaunchDataOf and ButtonMessageOf later unpack them through IntentOf, which
 * gives nothing for notifications of other channels. Nothing is kept here: the store is only read,
 * to choose an id, and saving the result is left to the caller.
 */
#include "platform/notifications/pushed_challenges.h"

#include <algorithm>

#include "base/record.h"
#include "base/text.h"
#include "engine/assets/localisation.h"

namespace platform::pushed_challenges {

bool IsOne(const SystemNotification& notification) { return notification.channelId == kChannel; }

namespace {

// Above the local notifications' 1000 + type.
constexpr int kFirstId = 2000;
// What the game shows for a challenger without a name.
constexpr char kNoName[] = "friend_game";

// What the notification hands the game, in the form of the launch extras.
struct IntentData {
  std::string sender_user_id;
  std::string sender_user_name;
  std::string click_action;
  std::string challenge_key;
  RECORD_FIELDS(sender_user_id, sender_user_name, click_action, challenge_key)
};

// A missing key and an empty value come out the same, so callers test for emptiness alone.
std::string Value(const PushMessaging::Message& message, const std::string& key) {
  const auto found = message.data.find(key);
  return found == message.data.end() ? std::string() : found->second;
}

std::optional<IntentData> IntentOf(const SystemNotification& notification) {
  if (!IsOne(notification)) return std::nullopt;
  return base::Decode<IntentData>(notification.intentData, "a pushed challenge");
}

// What the plug-in reports of a button's click.
struct ButtonMessage {
  std::string sender_user_id;
  // The field's name is also its JSON key, so the capital A must stay as it is.
  std::string click_Action;
  RECORD_FIELDS(sender_user_id, click_Action)
};

}  // namespace

std::optional<SystemNotification> NotificationOf(const PushMessaging::Message& message,
                                                 const NotificationStore& store, std::int64_t now) {
  const IntentData intent{.sender_user_id = Value(message, "user_id"),
                          .sender_user_name = Value(message, "user_name"),
                          .click_action = kClickAction,
                          .challenge_key = Value(message, "challenge_key")};
  // The sender is also what ties a new challenge to an earlier one below, so an empty one cannot
  // go on.
  if (intent.sender_user_id.empty()) return std::nullopt;

  // With ids 2000 and 2003 shown for other friends, the new one gets 2004. If 2003 is this
  // friend's own, the loop stops there and reuses it.
  int id = kFirstId;
  for (const SystemNotification& shown : store.Shown()) {
    const auto earlier = IntentOf(shown);
    if (!earlier) continue;
    if (earlier->sender_user_id == intent.sender_user_id) {
      id = shown.id;
      break;
    }
    id = std::max(id, shown.id + 1);
  }
  const std::string name = intent.sender_user_name.empty() ? kNoName : intent.sender_user_name;
  // The push counts in seconds, expiresAt in milliseconds: "45" at now = 1,000,000 gives
  // 1,045,000. A missing, zero or negative number gives 1,030,000 by the default.
  const auto lapsesIn = base::ParseNumber<std::int64_t>(Value(message, kLapsesInKey));
  return SystemNotification{
      .id = id,
      .title = engine::Localise("Push_challenge_title", {{"name", name}}),
      .text = engine::Localise("Push_challenge_body"),
      .smallIcon = "ic_notification_small",
      .largeIcon = "ic_notification_large",
      .channelId = kChannel,
      .intentData = base::Encode(intent),
      .buttons = {{.key = kPlayButton, .label = engine::Localise("Push_play")},
                  {.key = kRejectButton, .label = engine::Localise("Challenge_Reject")}},
      .expiresAt = now + (lapsesIn && *lapsesIn > 0 ? *lapsesIn * 1000 : kDefaultLifetime)};
}

std::optional<std::string> LaunchDataOf(const SystemNotification& notification, std::string_view key) {
  auto intent = IntentOf(notification);
  if (!intent || key == kRejectButton) return std::nullopt;
  // Only the decoded copy changes. A click beside the buttons keeps the click action that
  // NotificationOf stored.
  if (key == kPlayButton) intent->click_action = kPlayAction;
  return base::Encode(*intent);
}

}  // namespace platform::pushed_challenges

namespace platform::pushed_challenges {

std::optional<std::string> ButtonMessageOf(const SystemNotification& notification, std::string_view key) {
  const auto intent = IntentOf(notification);
  if (!intent || key == kRejectButton) return std::nullopt;
  return base::Encode(ButtonMessage{
      .sender_user_id = intent->sender_user_id,
      .click_Action = key == kPlayButton ? std::string(kPlayAction) : std::string(kClickAction)});
}

bool HasLapsed(const SystemNotification& notification, std::int64_t now) {
  // An expiresAt of 0 or less means that it does not lapse. The limit itself counts as lapsed:
  // 1,045,000 has lapsed at now = 1,045,000.
  return IsOne(notification) && notification.expiresAt > 0 && now >= notification.expiresAt;
}

}  // namespace platform::pushed_challenges

/*
 * Reports what the player does with friends, gifts, friendly matches, the profile, settings and
 * notifications. Most functions pass their arguments straight into one event. TotalFriendEvent
 * instead combines the friend list and the availability list in DataManager::UIData, and the gift
 * events take the player's own id from there, so that data must be loaded first. The two settings
 * functions share one event name and one key, which means their option names must stay distinct.
 */
#include "ads_analytics/analytics/social_events.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/params_constant.h"
#include "base/log.h"
#include "core/session/data_manager.h"

namespace FirebaseUtilsUI {

namespace UIData = DataManager::UIData;

namespace SocialScreenEvents {

namespace {

// The member pointer selects which string is collected, so one loop serves both ids and names. The
// order of the span is kept, and the brackets are added even when it is empty.
std::string Bracketed(std::span<const FriendInfo> infos, std::string FriendInfo::*field) {
  std::vector<std::string> values;
  for (const FriendInfo& info : infos) values.push_back(info.*field);
  return "[" + ConvertToList(values) + "]";
}

// Returns null both when the friend list is not loaded and when the id is not in it. The pointer
// refers to an element inside UIData::friendsData, so use it at once and do not keep it across a
// change to that list.
const FriendInfo* FriendWithId(std::string_view userId) {
  if (!UIData::friendsData) return nullptr;
  const auto& friends = UIData::friendsData->friends;
  const auto found = std::ranges::find(friends, userId, &FriendInfo::userId);
  return found == friends.end() ? nullptr : &*found;
}

}  // namespace

void FriendRequestEvent(FriendRequestType type, std::string_view userId, std::string_view userName) {
  FirebaseHelper::CreateEvent("social_friend_request_event")
      .AddParam("action", type)
      .AddParam("friend_id", userId)
      .AddParam("friend_name", userName)
      .Log();
}

// Sends the same event as the overload for one friend, but with bracketed lists. Ids and names are
// built from the same span, so the second id belongs to the second name. A span of one friend is
// still bracketed, unlike the plain id of the other overload.
void FriendRequestEvent(FriendRequestType type, std::span<const FriendInfo> friendInfos) {
  FirebaseHelper::CreateEvent("social_friend_request_event")
      .AddParam("action", type)
      .AddParam("friend_id", Bracketed(friendInfos, &FriendInfo::userId))
      .AddParam("friend_name", Bracketed(friendInfos, &FriendInfo::userName))
      .Log();
}

// The name comes before the id here and in SocialEvent, while FriendRequestEvent takes the id
// first. Both are string views, so the compiler does not notice a swap.
void FriendlyMatchReceivedEvent(FriendlyChallengeType type, std::string_view friendName,
                                std::string_view friendId) {
  FirebaseHelper::CreateEvent("friendly_match_received_event")
      .AddParam("status", type)
      .AddParam("friend_id", friendId)
      .AddParam("friend_name", friendName)
      .Log();
}

void FriendlyMatchEntered(FriendlyMatchReceiverAction action) {
  FirebaseHelper::CreateEvent("friendly_match_receiver_action_event").AddParam("user_action", action).Log();
}

void SocialEvent(SocialEventTypes type, std::string_view friendName, std::string_view friendID) {
  FirebaseHelper::CreateEvent("social_event")
      .AddParam("button_name", type)
      .AddParam("friend_id", friendID)
      .AddParam("friend_name", friendName)
      .Log();
}

void TotalFriendEvent() {
  // The list is dereferenced on the next line, so this test must stay although FriendWithId has
  // its own. Without a list no event is sent, which keeps "not loaded" apart from "no friends".
  if (!UIData::friendsData) return;
  const auto& friends = UIData::friendsData->friends;
  int online = 0, botsOnline = 0;
  for (const UserStatusInfo& status : UIData::availability) {
    if (status.availibilityStatus != UserStatusInfo::kOnline) continue;
    // Availability may name users who are not friends, and these are skipped. With three friends,
    // one of them a bot, and the bot, one other friend and a stranger online, the event sends
    // count 3, online 2, bot_total_count 1 and bot_online_count 1. Online therefore includes the
    // bots.
    if (const FriendInfo* info = FriendWithId(status.userId)) {
      ++online;
      if (info->friendCategory == FriendInfo::kBotCategory) ++botsOnline;
    }
  }
  const auto bots = std::ranges::count(friends, FriendInfo::kBotCategory, &FriendInfo::friendCategory);
  FirebaseHelper::CreateEvent("total_friend_event")
      .AddParam("count", friends.size())
      .AddParam("online", online)
      .AddParam("bot_total_count", bots)
      .AddParam("bot_online_count", botsOnline)
      .Log();
}

void FbViewProfileEvent(std::span<const FriendInfo> profileList, int limit) {
  // Limits the count to the range from 0 to the list's size, because first() must not be asked for
  // more than the span holds. The max comes before the conversion to an unsigned type, where -1
  // would turn into a huge number and select the whole list. For 10 profiles, a limit of 4 gives
  // 4, 20 gives 10 and -1 gives 0.
  const auto shown = profileList.first(std::min<std::size_t>(std::max(limit, 0), profileList.size()));
  const auto bots = std::ranges::count(shown, FriendInfo::kBotCategory, &FriendInfo::friendCategory);
  // std::ssize keeps the subtraction signed, like the result of count: 8 shown with 3 bots gives 5
  // real profiles.
  FirebaseHelper::CreateEvent("fb_view_profile_event")
      .AddParam("bot_count", bots)
      .AddParam("real_count", std::ssize(shown) - bots)
      .Log();
}

void FbViewRequestEvent(std::string_view userId, std::string_view userName, std::string_view profilePic) {
  // Only whether there is a picture is sent, not its address. Both an empty string and the exact
  // text "default" count as none.
  const bool hasPicture = !profilePic.empty() && profilePic != "default";
  FirebaseHelper::CreateEvent("fb_view_request_event")
      .AddParam("user_id", userId)
      .AddParam("user_name", userName)
      .AddParam("profile_pic", hasPicture ? 1 : 0)
      .Log();
}

void SocialProfileClickEvent(std::string_view userId, std::string_view name) {
  FirebaseHelper::CreateEvent("social_read_event")
      .AddParam("user_id", userId)
      .AddParam("user_name", name)
      .Log();
}

void FbLoginInProfileViewEvent(bool success) {
  base::log::Info("FB: EVENT TRIGGERED");
  FirebaseHelper::CreateEvent("login_fb_social_event").AddParam("authentication", success ? 1 : 0).Log();
}

void RemoveFriendEvent(bool removed) {
  FirebaseHelper::CreateEvent("remove_friend_event").AddParam("L1_remove", removed ? 0 : 1).Log();
}

void SendGiftEvent(const FriendInfo& info) {
  FirebaseHelper::CreateEvent("friend_gift_send_event")
      .AddParam("friend_id", info.userId)
      .AddParam("friend_name", info.userName)
      .AddParam("user_id", UIData::playerDetails.userId)
      .Log();
}

void ClaimGiftEvent(const FriendInfo& info, const ConsumableObject& gift) {
  // An id the table does not know is sent as "-" rather than read past its end.
  FirebaseHelper::CreateEvent("friend_gift_claim_event")
      .AddParam("friend_id", info.userId)
      .AddParam("friend_name", info.userName)
      .AddParam("user_id", UIData::playerDetails.userId)
      .AddParam("gift_name", EntryAt(ParamsConstant::SpecialShotCount, std::max(gift.consumableId, 0)))
      .Log();
}

}  // namespace SocialScreenEvents

namespace ProfilePageEvents {

void UserProfileChanged(int nameImageEditType, std::string_view nameChangeTo,
                        std::string_view nameChangeFrom) {
  FirebaseHelper::CreateEvent("user_profile_change_event")
      .AddParam("edit", nameImageEditType)
      .AddParam("name_change_to", nameChangeTo)
      .AddParam("name_change_from", nameChangeFrom)
      .Log();
}

}  // namespace ProfilePageEvents

namespace SettingsPageEvents {

void SettingsPageEvent(SettingsTabs settingsValue) {
  using enum SettingsTabs;
  // The "-" is sent if the value matches no enumerator, for instance after a cast from a number.
  // The switch goes by enumerator, so renumbering SettingsTabs does not change the names sent.
  std::string_view option = "-";
  switch (settingsValue) {
    case FACEBOOK_DESELECTED: option = "FacebookButtonDeselected"; break;
    case SOUND_DISABLED: option = "SoundEffectsDisabled"; break;
    case MUSIC_DISABLED: option = "MusicButtonDisabled"; break;
    case MUSIC_ENABLED: option = "MusicButtonEnabled"; break;
    case SOUND_ENABLED: option = "SoundEffectsEnabled"; break;
    case FACEBOOK_SELECTED: option = "FacebookButtonSelected"; break;
  }
  FirebaseHelper::CreateEvent("setting_page_event").AddParam("option_clicked", option).Log();
}

void SettingsInfoPageEvent(InfoTabs infoValue) {
  // Looked up by position, so the names must follow the numeric order of InfoTabs. Unlike
  // SettingsPageEvent, which falls back to "-", this function sends nothing when the name comes
  // back empty.
  constexpr std::array<std::string_view, 3> kOptions{"PrivacyPolicy", "TermsOfService", "DeleteAccount"};
  const auto option = EntryAt(kOptions, infoValue);
  if (option.empty()) return;
  FirebaseHelper::CreateEvent("setting_page_event").AddParam("option_clicked", option).Log();
}

}  // namespace SettingsPageEvents

namespace NotificationEvents {

void NotificationClickedEvent(std::string_view title, std::string_view pageLanding) {
  FirebaseHelper::CreateEvent("notification_clicked_event")
      .AddParam("title", title)
      .AddParam("page_landing", pageLanding)
      .Log();
}

}  // namespace NotificationEvents

}  // namespace FirebaseUtilsUI

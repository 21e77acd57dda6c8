#pragma once

#include <span>
#include <string_view>

#include "core/records/consumables.h"
#include "core/records/friends.h"

// The analytics events of the friends screens, the profile editor and the settings pages.
namespace FirebaseUtilsUI {

namespace SocialScreenEvents {

enum class SocialEventTypes { INVITE_FRIENDS, REQUESTS, SUGGESTED_FRIENDS, PLAY_REQUEST };
enum class FriendRequestType { ACCEPT_ALL, REJECT_ALL, ACCEPT, REJECT };
enum class FriendlyChallengeType { ACCEPTED, REJECTED };
enum class FriendlyMatchReceiverAction { ACCEPTED, TIMEOUT };

void FriendRequestEvent(FriendRequestType type, std::string_view userId, std::string_view userName);
// Accept-all and reject-all, with the whole list that they answered.
void FriendRequestEvent(FriendRequestType type, std::span<const FriendInfo> friendInfos);
void FriendlyMatchReceivedEvent(FriendlyChallengeType type, std::string_view friendName,
                                std::string_view friendId);
void FriendlyMatchEntered(FriendlyMatchReceiverAction action);
void SocialEvent(SocialEventTypes type, std::string_view friendName = {}, std::string_view friendID = {});
// Sent only once the friends list has arrived.
void TotalFriendEvent();
void FbViewProfileEvent(std::span<const FriendInfo> profileList, int limit);
void FbViewRequestEvent(std::string_view userId, std::string_view userName, std::string_view profilePic);
void SocialProfileClickEvent(std::string_view userId, std::string_view name);
// The link button of the viewers panel has heard how the link went.
void FbLoginInProfileViewEvent(bool success);
// True when the friend went; false when the player kept him.
void RemoveFriendEvent(bool removed);
void SendGiftEvent(const FriendInfo& info);
void ClaimGiftEvent(const FriendInfo& info, const ConsumableObject& gift);

}  // namespace SocialScreenEvents

namespace ProfilePageEvents {

void UserProfileChanged(int nameImageEditType, std::string_view nameChangeTo,
                        std::string_view nameChangeFrom);

}  // namespace ProfilePageEvents

namespace SettingsPageEvents {

enum class SettingsTabs {
  MUSIC_ENABLED = 1,
  MUSIC_DISABLED = -1,
  SOUND_ENABLED = 2,
  SOUND_DISABLED = -2,
  FACEBOOK_SELECTED = 3,
  FACEBOOK_DESELECTED = -3,
};
enum class InfoTabs { PRIVACY_POLICY, TERMS_OF_SERVICE, DELETE_ACCOUNT, LANGUAGE };

void SettingsPageEvent(SettingsTabs settingsValue);
// The language choice sends nothing.
void SettingsInfoPageEvent(InfoTabs infoValue);

}  // namespace SettingsPageEvents

namespace NotificationEvents {

// A notification that opened the game, by its title and the page it led to.
void NotificationClickedEvent(std::string_view title, std::string_view pageLanding);

}  // namespace NotificationEvents

}  // namespace FirebaseUtilsUI

/*
 * Puts profile pictures on widgets, starting from a player's id, a web address or a picture
 * already in memory. Fetched pictures arrive later, so their callbacks are tied to the life of the
 * setter that asked.
 */
#include "social/pictures/profile_image_setter.h"

#include "core/session/data_manager.h"
#include "platform/service.h"
#include "social/pictures/profile_picture.h"
#include "social/pictures/s3_profile_image_manager.h"

REGISTER_BEHAVIOUR(ProfileImageSetter);
REGISTER_BEHAVIOUR(ProfileImageLevelSetter);
REGISTER_BEHAVIOUR(FriendProfileImageSetter);

void ProfileImageSetter::SetImage(const std::string& uid) {
  if (uid.empty()) return;
  const auto show = [this](const engine::Picture& picture) { SetImage(picture); };
  S3ProfileImageManager::Instance()->FetchImage(uid, base::WhileAlive(this, show), false);
}

// An empty picture leaves the current one in place, so a failed decode in FetchImage changes
// nothing on screen.
void ProfileImageSetter::SetImage(const engine::Picture& picture) {
  if (picture) profileImage.SetPicture(picture);
}

void ProfileImageSetter::FetchImage(const std::string& uri) {
  const auto show = [this](platform::Download download) {
    const auto picture = ProfilePicture::Decode(download);
    if (!picture) base::log::Warning("Failed to download Image. Error: {}", download.error);
    SetImage(picture);
  };
  platform::Get<platform::WebPictures>().Get(uri, {}, base::WhileAlive(this, show));
}

// For the player himself nothing is fetched: the session's picture is used, and without one the
// widget stays as it is.
void FriendProfileImageSetter::SetImageAndLevel(const std::string& uid, bool isPlayer) {
  if (!isPlayer) {
    S3ProfileImageManager::Instance()->FetchImage(
        uid, base::WhileAlive(this, &FriendProfileImageSetter::SetOpponentImage), true);
  } else if (DataManager::UIData::playerProfile) {
    profileImage.SetPicture(DataManager::UIData::playerProfile);
  }
}

// Unlike SetImage, this passes an empty picture on as well, both to the widget and to
// opponentProfile.
void FriendProfileImageSetter::SetOpponentImage(const engine::Picture& picture) {
  profileImage.SetPicture(picture);
  DataManager::UIData::opponentProfile = picture;
}

/*
 * Moves profile pictures between the picture storage, the Facebook photo and the callers that show
 * them. A stored preference says where the player's own picture comes from, and it steers both
 * FetchImage and the Facebook take-over. Storage downloads share one path, which decodes the bytes
 * and passes on an empty picture after a failure, so the fallback is chosen further up. The
 * take-over chains a web download, a decode, a re-encode and an upload, and the preference turns
 * to S3 only once the storage has confirmed the upload.
 */
#include "social/pictures/s3_profile_image_manager.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/records/player_prefs_constant.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "net/requests/request_handler_manager.h"
#include "platform/identity/social_login.h"
#include "platform/pictures/picture_services.h"
#include "platform/service.h"
#include "social/pictures/profile_picture.h"

REGISTER_BEHAVIOUR(S3ProfileImageManager);

namespace UIData = DataManager::UIData;
using engine::Picture;
using platform::PictureStorage;

namespace {

// The user id "42" is stored as "user-profile-images/42", without an extension. Bot pictures are
// filed by name and do have one.
constexpr char kPlayerPrefix[] = "user-profile-images/";
constexpr char kBotPrefix[] = "bot-profile-names/";

Picture DefaultPicture() { return Picture::Load(NonRetina::defaultProfile); }

// A bot that stands in for a friend shows the friend's picture.
bool OpponentHasBotPicture() { return DataManager::GamePlayData::IsBotGame && !UIData::isAsyncBotMatch; }

}  // namespace

// The preference holds the enum's number (Default 0, S3 1, Facebook 2), so a new order of the
// values would change what devices have already stored.
S3ProfileImageManager::ProfileType S3ProfileImageManager::ProfileStatus() const {
  return static_cast<ProfileType>(engine::prefs::GetInt(PlayerPrefsConstant::ProfileStatus));
}

void S3ProfileImageManager::SetProfileStatus(ProfileType status) {
  engine::prefs::SetInt(PlayerPrefsConstant::ProfileStatus, static_cast<int>(status));
}

void S3ProfileImageManager::UploadProfileImageToS3(base::Bytes data, ProfileType profileType) {
  const auto finish = [this, profileType](PictureStorage::Upload outcome) {
    UserDetails& player = UIData::playerDetails;
    switch (outcome) {
      case PictureStorage::Upload::Stored:
        base::log::Info("Upload to S3 successful!");
        // The same id ends the storage key, so the player's record now names the uploaded picture.
        player.profileImage = player.userId;
        SetProfileStatus(profileType);
        return TryUpdateUrl();
      case PictureStorage::Upload::Refused:
        player.profileImage.clear();
        return base::log::Warning("Upload to S3 failed.");
      // Neither the status nor the record changes here; a refusal, in contrast, clears the record.
      case PictureStorage::Upload::Unreachable:
        return base::log::Error("The picture storage cannot be reached");
    }
  };
  platform::Get<PictureStorage>().Put(kPlayerPrefix + UIData::playerDetails.userId, std::move(data),
                                      base::WhileAlive(this, finish));
}

void S3ProfileImageManager::RemoveProfileImage() {
  // Set before the storage answers: from now on FetchImage gives the default picture for the
  // player, even if the removal fails.
  SetProfileStatus(ProfileType::Default);
  platform::Get<PictureStorage>().Remove(kPlayerPrefix + UIData::playerDetails.userId, [](bool removed) {
    if (!removed) base::log::Error("The deleted player's picture could not be removed from the storage");
  });
}

void S3ProfileImageManager::FetchImage(const std::string& objectKey, PictureCallback callback, bool botGame) {
  if (!callback) callback = [](const Picture&) { base::log::Warning("null callback"); };
  // A bot's key never counts as the player's own, so a bot game cannot start the Facebook
  // take-over.
  const bool isOwn = !botGame && objectKey == UIData::playerDetails.userId;
  if (isOwn && ProfileStatus() == ProfileType::Default) return callback(DefaultPicture());
  if (isOwn && ProfileStatus() == ProfileType::Facebook) return FetchFacebookProfile();

  // The bot's folder needs both conditions. With the name "Ann" the key is
  // "bot-profile-names/Ann.jpg"; a bot in a friend's place falls through to the friend's user id.
  const bool isBot = botGame && OpponentHasBotPicture();
  Download(isBot ? kBotPrefix + UIData::OName + ".jpg" : kPlayerPrefix + objectKey,
           [callback = std::move(callback), isOwn](const Picture& picture) {
             // An empty picture means a failed download. The default covers it on screen, but the
             // server is told only of a real picture.
             callback(picture ? picture : DefaultPicture());
             if (picture && isOwn) TryUpdateUrl();
           });
}

void S3ProfileImageManager::FetchImageLeaderboard(const std::string& objectKey, PictureCallback callback) {
  // Without an id the key would be the bare prefix, so the answer is given at once and nothing is
  // downloaded.
  if (objectKey.empty()) return callback({});
  Download(kPlayerPrefix + objectKey, std::move(callback));
}

void S3ProfileImageManager::Download(const std::string& key, PictureCallback callback) {
  // The download is taken by value because Decode may write the reason for a bad picture into its
  // error, which the warning then prints.
  const auto decode = [callback = std::move(callback)](platform::Download download) {
    const Picture picture = ProfilePicture::Decode(download);
    if (!picture) base::log::Warning("Error: {} setting default profile", download.error);
    callback(picture);
  };
  platform::Get<PictureStorage>().Get(key, base::WhileAlive(this, decode));
}

void S3ProfileImageManager::FetchFacebookProfile() {
  if (ProfileStatus() == ProfileType::S3) return;
  // Set before the download, so a failed one leaves the status at Facebook and the next FetchImage
  // for the player tries again.
  SetProfileStatus(ProfileType::Facebook);
  const auto takeOver = [this](platform::Download download) {
    const Picture photo = ProfilePicture::Decode(download);
    if (!photo) return base::log::Info("facebook image url error");
    // The photo is in use from here on, whatever becomes of the upload that follows.
    UIData::playerProfile = photo;
    // Showing the photo and encoding it would be too much for one frame.
    After(0, [this, photo] { UploadProfileImageToS3(ProfilePicture::Encode(photo), ProfileType::S3); });
  };
  platform::Get<platform::WebPictures>().Get(UIData::PimageUrl,
                                             platform::Get<platform::SocialLogin>().AccessToken(),
                                             base::WhileAlive(this, takeOver));
}

void S3ProfileImageManager::TryUpdateUrl() {
  // Zero stands for "not confirmed yet", so the request is repeated at each call until the
  // preference changes.
  if (engine::prefs::GetInt(PlayerPrefsConstant::UploadedImageS3) == 0) {
    RequestHandlerManager::SendRequest(NetworkConstants::PROFILE_IMAGE_UPDATE);
  }
}

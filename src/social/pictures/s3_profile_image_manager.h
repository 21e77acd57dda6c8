#pragma once

#include <functional>
#include <string>

#include "base/bytes.h"
#include "core/utils/singleton.h"
#include "engine/assets/picture.h"

// Uploads the player's picture to the cloud storage, and downloads those of players and bots.
class S3ProfileImageManager final : public Singleton<S3ProfileImageManager> {
 public:
  // Where the player's own picture comes from.
  enum class ProfileType { Default, S3, Facebook };
  // Called on a later frame for a download: wrap it in WhileAlive if its owner may be gone by then.
  using PictureCallback = std::function<void(const engine::Picture&)>;

  ProfileType ProfileStatus() const;

  void UploadProfileImageToS3(base::Bytes data, ProfileType profileType);
  // For an account that is deleted: its picture leaves the storage.
  void RemoveProfileImage();

  // Gives the picture stored under a user id, or the default one. `botGame` marks the opponent of a match.
  // For the player's own picture, while that is the Facebook photo, it takes the photo over and gives
  // nothing.
  void FetchImage(const std::string& objectKey, PictureCallback callback, bool botGame);
  // Gives an empty picture where there is none.
  void FetchImageLeaderboard(const std::string& objectKey, PictureCallback callback);

  // Makes the Facebook photo the player's picture and stores a copy, unless one is stored already. The photo
  // is asked for with the token of the session then open, whoever starts the take-over.
  void FetchFacebookProfile();

  // Tells the server that the player has a stored picture, unless it has confirmed that before.
  static void TryUpdateUrl();

 private:
  void SetProfileStatus(ProfileType status);
  void Download(const std::string& key, PictureCallback callback);
};

/*
 * Fills in the session's model and fetches the player's picture once; without a picture manager
 * the flag stays untouched, so a later call can still fetch it.
 */
#include "net/session/user_details_util.h"

#include "core/session/data_manager.h"
#include "social/pictures/s3_profile_image_manager.h"

namespace UIData = DataManager::UIData;

void UserDetailsUtil::SetUpUser() {
  UIData::Set_PStrikerModelProperties();
  const auto pictures = S3ProfileImageManager::Instance();
  if (!pictures || std::exchange(UIData::isProfilePicUpdated, true)) return;
  const auto keep = [](const engine::Picture& picture) {
    if (picture) UIData::playerProfile = picture;
  };
  pictures->FetchImage(UIData::playerDetails.userId, keep, false);
}

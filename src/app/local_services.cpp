#include "app/local_services.h"

#include "platform/identity/local_authentication.h"
#include "platform/identity/local_games_services.h"
#include "platform/pictures/local_picture_services.h"
#include "platform/service.h"

namespace app {

void InstallLocalServices(const base::Path& cloudFolder) {
  platform::Install(std::make_unique<platform::LocalAuthentication>());
  platform::Install(std::make_unique<platform::LocalGamesServices>(cloudFolder));
  platform::Install(std::make_unique<platform::LocalPictureStorage>(cloudFolder / "pictures"));
  platform::Install(std::make_unique<platform::LocalPictureModeration>());
  platform::Install(std::make_unique<platform::HttpPictures>());
}

}  // namespace app

#include <filesystem>

#include "base/files.h"
#include "engine/application.h"
#include "platform/pictures/local_picture_services.h"
#include "support/game/home_fixture.h"
#include "support/game/tour_languages.h"
#include "ui/language/current_language.h"

namespace {

// The profile's pages that the home tour leaves out: the support page and a picture turned down.
class ProfileTour : public HomeFixture, public testing::WithParamInterface<std::string> {
 protected:
  void Shoot(std::string_view control, std::string_view name) {
    game.WaitFor(control);
    game.Wait(0.6f);
    game.Screenshot(fmt::format("profile_{}_{}", GetParam(), name));
  }
};

TEST_P(ProfileTour, SupportAndARejectedPicture) {
  CurrentLanguage::SetCode(GetParam());
  Arrive();
  game.Tap("profileButton");
  game.Tap("settingsTab");
  game.WaitFor("settingsPage");
  game.Tap("supportButton");
  Shoot("supportPage", "support");
  game.Tap("supportPage/closeButton");
  game.WaitUntilGone("supportPage");
  game.Tap("profilePanel/closeButton");
  game.WaitUntilGone("profilePanel");

  std::filesystem::create_directories(engine::DataFolder() / "gallery");
  std::filesystem::copy_file(base::AssetsFolder() / "stadium_assets" / "adverts_usa_texture.jpg",
                             engine::DataFolder() / "gallery" / "advert.jpg",
                             std::filesystem::copy_options::overwrite_existing);
  platform::Get<platform::LocalPictureModeration>().confidenceByLabel = {{"Rude", 99}};
  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  Shoot("changeProfilePanel", "edit");
  game.Tap("editImageButton");
  Shoot("GallerySheet", "gallery");
  game.Tap("GallerySheet/picture0");
  Shoot("genericPopup", "picture_rejected");
}

INSTANTIATE_TEST_SUITE_P(In, ProfileTour, testing::ValuesIn(TourLanguages()));

}  // namespace

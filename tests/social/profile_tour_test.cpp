/*
 * Walks from home into the profile's pages and pictures each stop, once for every language that
 * TourLanguages() gives. Each test sets the language before it arrives home, then taps its way in
 * and waits for panels to come or go between steps. The local moderation and consent services are
 * set from the test itself to bring about the outcome to be shown.
 */
#include <filesystem>

#include "ads_analytics/ads/ad_manager.h"
#include "base/files.h"
#include "core/scenes/game_scene_manager.h"
#include "engine/application.h"
#include "platform/ads/local/local_consent.h"
#include "platform/pictures/local_picture_services.h"
#include "support/game/home_fixture.h"
#include "support/game/login_flows.h"
#include "support/game/tour_languages.h"
#include "ui/language/current_language.h"

namespace {

// The profile's pages that the home tour leaves out: the support page, a picture turned down and the
// settings tab with and without the privacy options.
class ProfileTour : public HomeFixture, public testing::WithParamInterface<std::string> {
 protected:
  // The language goes into the picture's name, so that one language's run does not overwrite
  // another's: "support" under the code "en" becomes profile_en_support.
  void Shoot(std::string_view control, std::string_view name) {
    ShootOnceShown(game, control, fmt::format("profile_{}_{}", GetParam(), name));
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

  // The picture must be in the gallery folder before the sheet opens and its first tile is tapped.
  // Without overwrite_existing, a copy already there would make copy_file throw.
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

// The settings tab where the consent service asks for no privacy options, and then where it does.
TEST_P(ProfileTour, SettingsWithoutAndWithThePrivacyOptions) {
  CurrentLanguage::SetCode(GetParam());
  auto& consent = platform::Get<platform::LocalConsent>();
  consent.isRequiredHere = false;
  Arrive();
  game.Tap("profileButton");
  game.Tap("settingsTab");
  Shoot("infoPage", "settings_no_privacy_options");

  // The game goes through its start again under the new answer. Home being up is not taken as
  // proof that the button may show, hence the further wait on AdManager.
  consent.isRequiredHere = true;
  GameSceneManager::Instance()->LoadBootStrapScene();
  WaitForHome(game);
  game.WaitUntil([] { return AdManager::Instance()->CanShowPrivacyButton(); });
  game.Tap("profileButton");
  game.Tap("settingsTab");
  Shoot("privacyOptionsButton", "settings_privacy_options");
}

INSTANTIATE_TEST_SUITE_P(In, ProfileTour, testing::ValuesIn(TourLanguages()));

}  // namespace

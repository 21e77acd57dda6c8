/*
 * Photographs the platform sheets and notices over the home screen, once for each tour language.
 * Each one is opened through its platform service, shot when its control is shown and gone before
 * the next is opened. Accounts and gallery are shot empty first and filled afterwards, so the
 * order of the steps matters.
 */
#include "engine/application.h"
#include "engine/assets/picture.h"
#include "platform/identity/local_social_login.h"
#include "platform/pictures/gallery_picker.h"
#include "platform/sharing/sharing.h"
#include "support/game/login_flows.h"
#include "support/game/tour_languages.h"
#include "ui/language/current_language.h"

namespace {

// The sheets and notices of the local stand-ins, over the home screen.
class PlatformSheetsTour : public testing::TestWithParam<std::string> {
 protected:
  // The language is part of the name, which keeps the runs apart: en and shared give
  // platform_en_shared.
  void Shoot(std::string_view control, std::string_view name) {
    ShootOnceShown(game, control, fmt::format("platform_{}_{}", GetParam(), name));
  }
  // Waits until the sheet has gone, since the same one is opened again later under the same name.
  void Close(std::string_view sheet) {
    game.Tap(fmt::format("{}/closeButton", sheet));
    game.WaitUntilGone(sheet);
  }

  GameDriver game;
};

TEST_P(PlatformSheetsTour, AccountGalleryAndNotices) {
  CurrentLanguage::SetCode(GetParam());
  ReachHome(game);
  const auto share = [](std::string link) {
    platform::Get<platform::Sharing>().ShareLink({.text = "Play", .link = std::move(link)}, [](bool) {});
  };
  share("https://example.com/x");
  Shoot("PlatformNotice", "shared");
  // Both notices answer to the same control name; without this wait the next shot could catch the
  // old one.
  game.WaitUntilGone("PlatformNotice");
  share("");
  Shoot("PlatformNotice", "no_link");
  game.WaitUntilGone("PlatformNotice");

  auto& accounts = platform::Get<platform::LocalSocialLogin>();
  accounts.LogIn({}, [](auto) {});
  Shoot("AccountSheet", "accounts_empty");
  Close("AccountSheet");
  // Players named as those of the language would be; the language check takes a Latin word for English.
  const bool isChinese = GetParam().starts_with("zh");
  accounts.AddAccount(isChinese ? "小明" : "Annie");
  accounts.AddAccount(isChinese ? "李娜" : "Mateo Fernández");
  accounts.LogIn({}, [](auto) {});
  Shoot("AccountSheet", "accounts");
  Close("AccountSheet");

  platform::Get<platform::GalleryPicker>().PickImage([](auto) {});
  Shoot("GallerySheet", "gallery_empty");
  Close("GallerySheet");
  for (const char* name :
       {"Sprites/Icons/ball", "Sprites/Icons/trophy", "Sprites/Icons/gift", "Sprites/Icons/medal"}) {
    // The prefix Sprites/Icons/ is 14 characters long, so Sprites/Icons/ball is written as
    // ball.jpg.
    base::WriteFile(engine::DataFolder() / "gallery" / (std::string(name).substr(14) + ".jpg"),
                    base::AsText(engine::Picture::Load(name).EncodeJpeg(400, 85)));
  }
  platform::Get<platform::GalleryPicker>().PickImage([](auto) {});
  Shoot("GallerySheet", "gallery");
  Close("GallerySheet");
}

INSTANTIATE_TEST_SUITE_P(In, PlatformSheetsTour, testing::ValuesIn(TourLanguages()));

}  // namespace

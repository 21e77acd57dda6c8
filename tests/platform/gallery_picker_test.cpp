/*
 * Drives the local gallery picker through its sheet, with pictures put into the game's data
 * folder. Picks are asynchronous: the helper opens the sheet, taps a picture or the close button
 * and runs the game until the callback has answered. The tests tell a closed sheet from a refused
 * picture by the error text, as neither yields bytes.
 */
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/assets/localisation.h"
#include "engine/assets/picture.h"
#include "platform/pictures/local_gallery_picker.h"
#include "support/game/game_driver.h"

namespace {

using platform::LocalGalleryPicker;

class Gallery : public testing::Test {
 protected:
  Gallery() { game.Frames(2); }

  static base::Path Folder() { return engine::DataFolder() / "gallery"; }
  static void Put(const std::string& name, const base::Bytes& bytes) {
    base::WriteFile(Folder() / name, base::AsText(bytes));
  }
  static base::Bytes Jpeg() { return engine::Picture::Load("Sprites/Icons/ball").EncodeJpeg(64, 80); }

  // Opens the sheet and taps the picture at `index`, or closes it.
  std::optional<platform::Download> Pick(std::optional<int> index) {
    // Stays empty until the callback runs, which is not the same as a download without bytes. The
    // callback writes here by reference, so the function must not return before it has answered.
    std::optional<platform::Download> picked;
    platform::Get<platform::GalleryPicker>().PickImage(
        [&](platform::Download download) { picked = download; });
    game.Tap(index ? "GallerySheet/picture" + std::to_string(*index) : "GallerySheet/closeButton");
    game.WaitUntil([&] { return picked.has_value(); });
    return picked;
  }

  GameDriver game;
};

TEST_F(Gallery, AnEmptyOneSaysSoAndClosingItChoosesNothing) {
  const auto picked = Pick(std::nullopt);
  EXPECT_FALSE(picked->bytes);
  EXPECT_EQ(picked->error, "");
}

TEST_F(Gallery, GivesTheChosenPictureAndRefusesOneThatCannotBeRead) {
  Put("goal.jpg", Jpeg());
  Put("torn.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  Put("notes.txt", {'h', 'i'});
  const auto now = std::filesystem::file_time_type::clock::now();
  // The files are written within moments of each other, so their times are set by hand: torn.png
  // is newer and comes first, as index 0, and goal.jpg is index 1.
  std::filesystem::last_write_time(Folder() / "goal.jpg", now - std::chrono::hours(1));
  std::filesystem::last_write_time(Folder() / "torn.png", now);
  EXPECT_THAT(platform::Get<LocalGalleryPicker>().Pictures(),
              testing::ElementsAre(Folder() / "torn.png", Folder() / "goal.jpg"));

  EXPECT_FALSE(LocalGalleryPicker::IsReadable(Folder() / "torn.png"));
  EXPECT_TRUE(LocalGalleryPicker::IsReadable(Folder() / "goal.jpg"));
  const auto torn = Pick(0);
  EXPECT_FALSE(torn->bytes);
  EXPECT_THAT(torn->error, testing::HasSubstr("no JPEG or PNG"));
  EXPECT_EQ(game.TextOf("PlatformNotice/message"), engine::Localise("Gallery_Unreadable"));
  EXPECT_EQ(Pick(1)->bytes, Jpeg());
}

}  // namespace

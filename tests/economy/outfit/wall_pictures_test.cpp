#include <gmock/gmock.h>

#include <QtGui/QImage>
#include <filesystem>

#include "base/files.h"
#include "base/qt_strings.h"

namespace {

QImage Picture(const base::Path& file) {
  QImage picture(base::ToQString(file.native()));
  return picture.convertToFormat(QImage::Format_RGB888);
}

// The men of a wall wear copies of the kit's and the faces' pictures at half size (made by
// tools/characters/wall_pictures.py). A picture redrawn without its copy made again would leave the wall in
// the old one.
TEST(WallPictures, AreTheFullPicturesHalved) {
  const base::Path outfits = base::AssetsFolder() / "outfit_texture";
  int compared = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(base::AssetsFolder() / "textures/characters/wall")) {
    const std::string name = entry.path().filename().native();
    SCOPED_TRACE(name);
    const QImage half = Picture(entry.path());
    const QImage full = Picture(outfits / name.substr(0, 3) / name);
    ASSERT_FALSE(half.isNull() || full.isNull());
    ASSERT_EQ(full.size(), half.size() * 2);
    int worst = 0;
    for (int y = 0; y < half.height(); ++y) {
      for (int x = 0; x < half.width(); ++x) {
        const QRgb pixel = half.pixel(x, y);
        int mean[3] = {};
        for (const auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          const QRgb source = full.pixel(2 * x + dx, 2 * y + dy);
          mean[0] += qRed(source), mean[1] += qGreen(source), mean[2] += qBlue(source);
        }
        worst = std::max({worst, std::abs(mean[0] / 4 - qRed(pixel)), std::abs(mean[1] / 4 - qGreen(pixel)),
                          std::abs(mean[2] / 4 - qBlue(pixel))});
      }
    }
    EXPECT_LE(worst, 1);
    ++compared;
  }
  EXPECT_GE(compared, 5);
}

}  // namespace

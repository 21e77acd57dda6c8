/*
 * Lets the player choose a picture from a sheet and hands its bytes to the caller. Pictures lists
 * the candidates, IsReadable decides from the header which of them get a thumbnail, and Read loads
 * and checks the one that is chosen. The sheet receives two texts with one line per picture, which
 * must stay in step, and its "chosen" signal leads to the answer.
 */
#include "platform/pictures/local_gallery_picker.h"

#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QtGui/QImageReader>

#include "base/log.h"
#include "base/qt_strings.h"
#include "engine/application.h"
#include "engine/assets/templates.h"
#include "engine/field.h"
#include "engine/scenes.h"
#include "platform/notice.h"

namespace platform {
namespace {

constexpr std::uintmax_t kLargestFile = 16 << 20;
constexpr std::int64_t kMostPixels = 64'000'000;  // Read no further than the header of anything bigger.
constexpr std::size_t kMostShown = 60;

bool IsPictureFile(const base::Path& file) {
  std::string extension = file.extension().string();
  // Lower case makes "A.JPG" count too. The parameter is an unsigned char because std::tolower is
  // undefined for negative values.
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".jpg" || extension == ".jpeg" || extension == ".png";
}

}  // namespace

std::vector<base::Path> LocalGalleryPicker::Pictures() const {
  std::vector<std::pair<std::filesystem::file_time_type, base::Path>> found;
  for (const auto& folder : folders) {
    std::error_code error;
    // With an error code, a folder that is missing or cannot be opened yields no entries instead
    // of throwing, and the other folders are still listed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      std::error_code ignored;
      if (entry.is_regular_file(ignored) && IsPictureFile(entry.path()))
        found.emplace_back(entry.last_write_time(ignored), entry.path());
    }
  }
  // Pairs compare by time first, so the newest lead; equal times fall back to the path. The limit
  // comes after the sort, so it keeps the newest of all folders together, not of each.
  std::ranges::sort(found, std::greater<>());
  std::vector<base::Path> pictures;
  for (auto& [time, file] : found) {
    if (pictures.size() < kMostShown) pictures.push_back(std::move(file));
  }
  return pictures;
}

bool LocalGalleryPicker::IsReadable(const base::Path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kLargestFile) return false;
  QImageReader reader(base::ToQString(file.string()));
  // The size comes from the header without decoding the pixels. It is invalid, and so empty, when
  // the header cannot be read.
  const QSize pixels = reader.size();
  return (reader.format() == "jpeg" || reader.format() == "png") && !pixels.isEmpty() &&
         std::int64_t{pixels.width()} * pixels.height() <= kMostPixels && reader.canRead();
}

// Repeats the checks on size and format, since the file may have changed since the sheet was
// filled. The file size is tested before loading, so that a huge file is not brought into memory.
Download LocalGalleryPicker::Read(const base::Path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return {.error = "the picture is gone"};
  if (size > kLargestFile) return {.error = "the picture is too big"};
  const auto content = base::ReadFile(file);
  if (!content) return {.error = "the picture cannot be read"};
  QByteArray bytes(content->data(), static_cast<qsizetype>(content->size()));
  // The reader examines the same bytes that are returned. The buffer only points to the array,
  // which must outlive it.
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  const QSize pixels = reader.size();
  if ((reader.format() != "jpeg" && reader.format() != "png") || pixels.isEmpty())
    return {.error = "the file is no JPEG or PNG picture"};
  // Widened before multiplying, as 50,000 x 50,000 would overflow an int. 8,000 x 8,000 is exactly
  // the limit and passes.
  if (std::int64_t{pixels.width()} * pixels.height() > kMostPixels)
    return {.error = "the picture is too big"};
  return {base::Bytes(content->begin(), content->end())};
}

void LocalGalleryPicker::PickImage(std::function<void(Download)> done) {
  responder.Respond([this, done = std::move(done)](bool succeeds) {
    if (!succeeds) return done({.error = "the gallery cannot be opened"});
    const engine::Object sheet = engine::Instantiate("Prefabs/Platform/GallerySheet");
    engine::KeepAcrossScenes(sheet);
    std::string files, addresses;
    for (const auto& picture : Pictures()) {
      files += picture.string() + '\n';
      // Only what the game can read gets a thumbnail; the rest can still be chosen, and are refused.
      const QUrl address = QUrl::fromLocalFile(base::ToQString(picture.string()));
      if (IsReadable(picture)) addresses += address.toString(QUrl::FullyEncoded).toStdString();
      // Added even without an address, to keep the lines level: if the second of three pictures is
      // unreadable, its line is empty and the third still matches the third file.
      addresses += '\n';
    }
    sheet.Set("files", files);
    sheet.Set("addresses", addresses);
    sheet.Signal("chosen").Add(sheet.GetTracked(), [sheet, done] {
      // Taken before the sheet is destroyed, as the property belongs to it.
      const std::string file = sheet.Property("chosenFile").As<std::string>();
      sheet.Destroy();
      // Neither bytes nor an error tells the caller that nothing was chosen.
      if (file.empty()) return done({});
      Download picked = Read(file);
      if (!picked.bytes) {
        base::log::Warning("The chosen picture is refused: {}", picked.error);
        ShowNotice("Gallery_Unreadable", true);
      }
      done(std::move(picked));
    });
  });
}

}  // namespace platform

/*
 * Hands out pictures made from assets or from JPEG and PNG bytes, whose copies share one
 * PictureData. `inUse` ties the two sources together: Load looks there before it makes anything,
 * and the decoders enter their results under numbered keys, so that Load can find those too. The
 * map holds weak references, so it keeps no picture alive, and an entry outlives its picture until
 * it is overwritten or cleared.
 */
#include "engine/assets/picture.h"

#include <QBuffer>
#include <QImageReader>

#include "engine/assets/asset_index.h"
#include "engine/internal/picture_data.h"
#include "engine/routine.h"

namespace engine {

using internal::PictureData;

namespace {

constexpr int kMaxDecodedSide = 4096;

// A picture is held in memory only while something refers to it.
std::unordered_map<std::string, std::weak_ptr<PictureData>> inUse;

}  // namespace

Picture Picture::Load(std::string_view key) {
  const std::string normal = NormaliseKey(key);
  if (const auto found = inUse.find(normal); found != inUse.end()) {
    if (auto data = found->second.lock()) return Picture(std::move(data));
  }
  const auto file = FindAsset(AssetKind::Picture, key);
  if (!file) return {};
  auto data = std::make_shared<PictureData>(normal, *file);
  inUse[normal] = data;
  return Picture(std::move(data));
}

void Picture::LoadAsync(const base::Tracked* owner, std::string_view key,
                        std::function<void(Picture)> loaded) {
  // The key is copied, as the caller's view may be gone by the time this runs.
  AfterRealSeconds(owner, 0, [key = std::string(key), loaded = std::move(loaded)] { loaded(Load(key)); });
}

Picture Picture::Decode(base::ByteView bytes) {
  QBuffer buffer;
  buffer.setData(base::AsText(bytes).data(), static_cast<int>(bytes.size()));
  QImageReader reader(&buffer);
  if (reader.format() != "jpeg" && reader.format() != "png") return {};
  // The size comes from the header, so a picture that is too large is refused before its pixels
  // are decoded. A side of exactly 4096 passes.
  if (std::max(reader.size().width(), reader.size().height()) > kMaxDecodedSide) return {};
  QImage bitmap = reader.read();
  if (bitmap.isNull()) return {};

  static int decodedCount = 0;
  auto data = std::make_shared<PictureData>(fmt::format("decoded:{}", ++decodedCount), std::move(bitmap));
  // A numbered key is not used again, so nothing would overwrite its expired entry; such entries
  // are cleared here.
  std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
  inUse[data->Key()] = data;
  return Picture(std::move(data));
}

Picture Picture::DecodeSquare(base::ByteView bytes, int side) {
  // Far beyond any camera, and far below what the reader's arithmetic could overflow.
  constexpr int kMostSourceSide = 1 << 16;
  QBuffer buffer;
  buffer.setData(base::AsText(bytes).data(), static_cast<int>(bytes.size()));
  QImageReader reader(&buffer);
  if (reader.format() != "jpeg" && reader.format() != "png") return {};
  const QSize source = reader.size();
  if (source.isEmpty() || std::max(source.width(), source.height()) > kMostSourceSide) return {};
  const int square = std::min(source.width(), source.height());
  // The clip is in the source's pixels and is cut before scaling: of 4000 by 3000 it takes 3000 by
  // 3000 from x 500, y 0.
  reader.setClipRect(QRect((source.width() - square) / 2, (source.height() - square) / 2, square, square));
  reader.setScaledSize(QSize(side, side));
  QImage bitmap = reader.read();
  if (bitmap.isNull()) return {};
  if (bitmap.size() != QSize(side, side)) bitmap = bitmap.scaled(side, side);

  static int squareCount = 0;
  auto data = std::make_shared<PictureData>(fmt::format("square:{}", ++squareCount),
                                            bitmap.convertToFormat(QImage::Format_RGBA8888));
  std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
  inUse[data->Key()] = data;
  return Picture(std::move(data));
}

// Size and EncodeJpeg come through here and so throw on an empty picture, while Key gives an empty
// string.
PictureData& Picture::Data() const {
  if (!data) base::ThrowAbsent(typeid(Picture));
  return *data;
}

std::string Picture::Key() const { return data ? data->Key() : std::string(); }

Vec2 Picture::Size() const { return Vec2(Data().NaturalSize().width(), Data().NaturalSize().height()); }

base::Bytes Picture::EncodeJpeg(int maxSide, int quality) const {
  const QSize natural = Data().NaturalSize().toSize();
  QBuffer buffer;
  // `scaled` fits the box and may enlarge, which boundedTo takes back. With `maxSide` 500, 2000 by
  // 1000 becomes 500 by 250, while 300 by 200 stays.
  Data()
      .Render(natural.boundedTo(natural.scaled(maxSide, maxSide, Qt::KeepAspectRatio)))
      .save(&buffer, "jpeg", quality);
  return {buffer.data().begin(), buffer.data().end()};
}

}  // namespace engine

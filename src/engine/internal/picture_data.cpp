#include "engine/internal/picture_data.h"

#include <QSvgRenderer>

#include "base/log.h"
#include "base/qt_strings.h"

namespace engine::internal {

PictureData::PictureData(std::string key, base::Path file)
    : key(std::move(key)), unopenedFile(std::move(file)) {}
PictureData::PictureData(std::string key, QImage bitmap) : key(std::move(key)), bitmap(std::move(bitmap)) {}
PictureData::~PictureData() = default;

void PictureData::Open() {
  if (unopenedFile.empty()) return;
  const base::Path file = std::exchange(unopenedFile, {});
  if (file.extension() == ".svg") drawing = std::make_unique<QSvgRenderer>(base::ToQString(file.native()));
  if (!(drawing ? drawing->isValid() : bitmap.load(base::ToQString(file.native())))) {
    base::log::Write(base::log::Level::Fault, "Cannot read the picture " + file.native());
  }
}

QSizeF PictureData::NaturalSize() {
  const std::scoped_lock lock(use);
  Open();
  return drawing ? drawing->defaultSize() : bitmap.size();
}

QImage PictureData::Render(QSize pixels) {
  const std::scoped_lock lock(use);
  Open();
  if (!bitmap.isNull()) {
    return bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (drawing) {
    QPainter painter(&image);
    drawing->render(&painter);
  }
  return image;
}

}  // namespace engine::internal

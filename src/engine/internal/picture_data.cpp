/*
 * Opens a picture file on first need and renders it at a requested size, from several threads if
 * need be. The lock `use` guards the fields; Open and LendRenderer count on the caller holding it,
 * while Render scales and draws outside it.
 */
#include "engine/internal/picture_data.h"

#include <QFile>
#include <QSvgRenderer>

#include "base/log.h"
#include "base/qt_strings.h"

namespace engine::internal {

PictureData::PictureData(std::string key, base::Path file)
    : key(std::move(key)), unopenedFile(std::move(file)) {}
PictureData::PictureData(std::string key, QImage bitmap)
    : key(std::move(key)), size(bitmap.size()), bitmap(std::move(bitmap)) {}
PictureData::~PictureData() = default;

void PictureData::Open() {
  // The path is cleared on the first try, so a file that fails is neither read nor logged again.
  if (unopenedFile.empty()) return;
  const base::Path file = std::exchange(unopenedFile, {});
  const QString name = base::ToQString(file.native());
  bool read = false;
  if (file.extension() == ".svg") {
    if (QFile source(name); source.open(QIODevice::ReadOnly)) drawing = source.readAll();
    auto renderer = std::make_unique<QSvgRenderer>(drawing);
    read = renderer->isValid();
    size = renderer->defaultSize();
    if (read) idleRenderers.push_back(std::move(renderer));
  } else {
    read = bitmap.load(name);
    size = bitmap.size();
  }
  if (!read) {
    drawing.clear();
    base::log::Write(base::log::Level::Fault, "Cannot read the picture " + file.native());
  }
}

QSizeF PictureData::NaturalSize() {
  const std::scoped_lock lock(use);
  Open();
  return size;
}

// Each render has a renderer to itself; when none is idle a new one is built from the kept bytes,
// and Render puts it back afterwards.
std::unique_ptr<QSvgRenderer> PictureData::LendRenderer() {
  if (drawing.isEmpty()) return nullptr;
  if (idleRenderers.empty()) return std::make_unique<QSvgRenderer>(drawing);
  auto renderer = std::move(idleRenderers.back());
  idleRenderers.pop_back();
  return renderer;
}

// `pixels` is the size of the whole picture and `part` the piece wanted: with 400 by 200 and a
// part 100 wide from x = 100, the drawing is shifted left by 100 and the result is 100 wide. An
// unreadable picture comes out transparent.
QImage PictureData::Render(QSize pixels, const QRect& part) {
  std::unique_ptr<QSvgRenderer> renderer;
  // A copy of its own, which shares the pixels: one image is not to be read on two threads at once.
  QImage source;
  {
    const std::scoped_lock lock(use);
    Open();
    renderer = LendRenderer();
    source = bitmap;
  }
  if (!source.isNull()) {
    return source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .copy(part)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (renderer) {
    {
      QPainter painter(&image);
      painter.translate(-part.topLeft());
      renderer->render(&painter, QRectF(QPointF(), pixels));
    }
    const std::scoped_lock lock(use);
    idleRenderers.push_back(std::move(renderer));
  }
  return image;
}

}  // namespace engine::internal

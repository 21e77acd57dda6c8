#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QImage>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/files.h"

class QSvgRenderer;

namespace engine::internal {

// The content of a Picture. It may be rendered on any thread, and on several at once.
class PictureData {
 public:
  PictureData(std::string key, base::Path file);
  PictureData(std::string key, QImage bitmap);
  ~PictureData();

  const std::string& Key() const { return key; }
  QSizeF NaturalSize();
  // With premultiplied alpha.
  QImage Render(QSize pixels) { return Render(pixels, QRect(QPoint(), pixels)); }
  // Only `part` of the picture drawn at `pixels`: a cropped picture pays for no more than is shown.
  QImage Render(QSize pixels, const QRect& part);

 private:
  // Both under `use`.
  void Open();
  // A drawing's renderer draws on one thread at a time, so each painting borrows one of its own, made anew
  // when all are out.
  std::unique_ptr<QSvgRenderer> LendRenderer();

  std::string key;
  // Held only for moments: while the file is read, and to lend or take back a renderer; never while painting.
  std::mutex use;
  base::Path unopenedFile;
  QSizeF size;
  QByteArray drawing;
  std::vector<std::unique_ptr<QSvgRenderer>> idleRenderers;
  QImage bitmap;
};

}  // namespace engine::internal

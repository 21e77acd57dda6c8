#pragma once

#include <QtGui/QImage>
#include <memory>
#include <mutex>
#include <string>

#include "base/files.h"

class QSvgRenderer;

namespace engine::internal {

// The content of a Picture. It may be rendered on any thread.
class PictureData {
 public:
  PictureData(std::string key, base::Path file);
  PictureData(std::string key, QImage bitmap);
  ~PictureData();

  const std::string& Key() const { return key; }
  QSizeF NaturalSize();
  // With premultiplied alpha.
  QImage Render(QSize pixels);

 private:
  void Open();

  std::string key;
  std::mutex use;
  base::Path unopenedFile;
  std::unique_ptr<QSvgRenderer> drawing;
  QImage bitmap;
};

}  // namespace engine::internal

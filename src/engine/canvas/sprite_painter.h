#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "engine/assets/picture.h"

namespace engine::internal {

// How a sprite's picture is painted: at which size, cropped or rounded. The tint is applied later.
struct SpritePaint {
  Picture picture;
  QSize pixels;
  bool crop = false;
  int cornerRadius = 0;

  // The same for all paints that give the same pixels.
  QString Key() const;
};

// Paints sprites' pictures, on worker threads for those a frame is about to show, and keeps the latest.
// Everything but the painting itself runs on the thread that owns the window.
namespace sprite_painter {

// Starts painting `paint` on a worker, unless it is painted or on its way.
void Prepare(const SpritePaint& paint);
// The painted picture: kept, waited for, or painted at once.
QImage Take(const SpritePaint& paint);
// Painted here and now, without keeping it.
QImage PaintNow(const SpritePaint& paint);
// How many pictures have been painted so far, on workers or here: for tests and the bench.
int PaintCount();

}  // namespace sprite_painter

}  // namespace engine::internal

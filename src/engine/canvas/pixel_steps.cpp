/*
 * Rounds angles, distances, scales and colour levels to the smallest step that shows, so that
 * values closer together than that come out equal and leave a binding unchanged. For the first
 * three, PixelsPerUnit supplies the step from the item's place in the scene and the window's pixel
 * ratio. Without an item to measure, the value is returned unrounded.
 */
#include "engine/canvas/pixel_steps.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::internal {
namespace {

qreal RoundedTo(qreal value, qreal step) { return step > 0 ? std::round(value / step) * step : value; }

}  // namespace

PixelSteps& PixelSteps::Get() {
  static PixelSteps steps;
  return steps;
}

void PixelSteps::SetTime(qreal beat) {
  // Setting the same beat again sends no signal, so bindings on the time are not evaluated between
  // beats.
  if (std::exchange(time, beat) != beat) Q_EMIT timeChanged();
}

qreal PixelsPerUnit(const QQuickItem& item) {
  // Turning and moving do not change a length.
  const QPointF across = item.mapToScene(QPointF(1, 0)) - item.mapToScene(QPointF(0, 0));
  const qreal ratio = item.window() ? item.window()->effectiveDevicePixelRatio() : 1;
  return std::hypot(across.x(), across.y()) * ratio;
}

qreal PixelSteps::turn(QQuickItem* item, qreal degrees, qreal reach) const {
  if (!item) return degrees;
  if (reach < 0) reach = std::hypot(item->width(), item->height()) / 2;
  const qreal pixels = reach * PixelsPerUnit(*item);
  // A point moves by a pixel when the turn is 1 / pixels radians: at 100 pixels the step is about
  // 0.57 degrees. Below one pixel of reach no useful step exists.
  return pixels >= 1 ? RoundedTo(degrees, 180 / std::numbers::pi / pixels) : degrees;
}

qreal PixelSteps::shift(QQuickItem* item, qreal units) const {
  const QQuickItem* const frame = item ? item->parentItem() : nullptr;
  // Measured in the parent, in whose units the item is placed, so the item's own scale does not
  // count.
  const qreal pixels = frame ? PixelsPerUnit(*frame) : 0;
  return pixels > 0 ? RoundedTo(units, 1 / pixels) : units;
}

qreal PixelSteps::swing(qreal at, qreal from, qreal to, qreal period) const {
  if (period <= 0) return from;
  // Runs from 0 to 2, and the next line folds the second half back: with a period of 4, a time of
  // 3 gives 1.5 and then 0.5, halfway on the way back.
  const qreal phase = std::fmod(at, period) / period * 2;
  const qreal along = phase < 1 ? phase : 2 - phase;
  return from + (to - from) * (1 - std::cos(std::numbers::pi * along)) / 2;
}

qreal PixelSteps::grow(QQuickItem* item, qreal scale) const {
  const QQuickItem* const frame = item ? item->parentItem() : nullptr;
  // Uses the parent's scale because the item's own is the very value being rounded. An item 200
  // units wide at 2 pixels a unit has 200 pixels from middle to edge, so the step is 0.005.
  const qreal pixels = frame ? std::max(item->width(), item->height()) / 2 * PixelsPerUnit(*frame) : 0;
  return pixels >= 1 ? RoundedTo(scale, 1 / pixels) : scale;
}

qreal PixelSteps::level(qreal value) const { return RoundedTo(value, 1.0 / 255); }

}  // namespace engine::internal

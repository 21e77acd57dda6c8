#pragma once

#include <QtCore/QObject>

class QQuickItem;

namespace engine::internal {

// The QML singleton PixelSteps, for decorations that move without end: it rounds where they are to whole
// pixels of the screen, so that the window, which draws only when an item changed, draws a frame only for a
// move that shows. A beam that turns by a tenth of a pixel a frame is drawn every tenth frame.
//
// Its `time` is their common clock: decorations that follow it all move on the same beats, so that the frames
// between two beats draw nothing, where decorations stepping on clocks of their own would have some frame
// drawn for one or another at nearly every frame.
class PixelSteps : public QObject {
  Q_OBJECT
  // Seconds, in whole beats (engine::DecorationTime).
  Q_PROPERTY(qreal time READ Time NOTIFY timeChanged)

 public:
  static PixelSteps& Get();

  qreal Time() const { return time; }
  void SetTime(qreal beat);

  // `degrees` rounded to the turns that move a point `reach` from the item's middle, in its own units, by a
  // pixel; by default its corners.
  Q_INVOKABLE qreal turn(QQuickItem* item, qreal degrees, qreal reach = -1) const;
  // `units`, a distance in the item's parent's units, rounded to whole pixels.
  Q_INVOKABLE qreal shift(QQuickItem* item, qreal units) const;
  // Swings from `from` to `to` and back, eased at both ends, once every `period` seconds of `at` (pass
  // `PixelSteps.time`, so that a binding follows it).
  Q_INVOKABLE qreal swing(qreal at, qreal from, qreal to, qreal period) const;
  // `scale` rounded to the steps that move the item's farthest edge from its middle by a pixel.
  Q_INVOKABLE qreal grow(QQuickItem* item, qreal scale) const;
  // `value`, from 0 to 1, rounded to one of the 256 levels of a colour's channel.
  Q_INVOKABLE qreal level(qreal value) const;

 Q_SIGNALS:
  void timeChanged();

 private:
  qreal time = 0;
};

// How many pixels of the screen a unit of the item's own coordinates takes up.
qreal PixelsPerUnit(const QQuickItem& item);

}  // namespace engine::internal

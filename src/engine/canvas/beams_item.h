#pragma once

#include <QtQuick/QQuickItem>

#include "base/ref.h"

namespace engine::internal {

// The QML type Beams: twelve beams of light of `color` from the middle of the item to its edge, fading
// outwards. They are triangles of their own colour, not a picture, so nothing between the beams is drawn
// and no pixel reads a texture; turning the item changes only its transform.
class BeamsItem : public QQuickItem, public base::Tracked {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)

 public:
  explicit BeamsItem(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  void lookChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  QColor color = Qt::white;
};

}  // namespace engine::internal

#pragma once

#include <QtQuick/QSGGeometryNode>
#include <QtQuick/QSGTexture>
#include <memory>
#include <vector>

#include "engine/canvas/sprite_painter.h"

class QQuickWindow;

namespace engine::internal {

// Draws a sprite. Sprites that look alike share one texture, and small textures share an atlas.
class SpriteNode : public QSGOpacityNode {
 public:
  struct Look {
    Picture picture;
    QSize pixels;
    QColor color;
    bool crop;
    int cornerRadius;

    SpritePaint Paint() const { return {picture, pixels, crop, cornerRadius}; }
  };

  SpriteNode();

  void SetLook(QQuickWindow& window, const Look& look);
  // Stretches a picture of size `source` over `box`, but for its `border`, and shows what lies in `visible`.
  void ShowSlices(const QRectF& box, QSizeF source, QSizeF border, const QRectF& visible);
  void ShowSector(const QRectF& box, qreal share, bool clockwise);

 private:
  // `within` runs from (0, 0) to (1, 1) over the picture.
  void AddVertex(QPointF position, QPointF within);
  // Whether the geometry already holds `vertices`.
  bool ShowsVertices() const;
  void Commit();

  QSGGeometryNode* const shape = new QSGGeometryNode;
  std::shared_ptr<QSGTexture> texture;
  std::vector<QSGGeometry::TexturedPoint2D> vertices;
};

}  // namespace engine::internal

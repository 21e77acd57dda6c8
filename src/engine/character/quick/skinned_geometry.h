#pragma once

#include <QtQuick3D/QQuick3DGeometry>

namespace engine::internal {

// The QML type SkinnedGeometry: the mesh `mesh` of the model asset `model`, with its joints and weights.
// Blend shapes are mixed into the vertices when `shapeWeights` changes, so they cost nothing to draw.
class SkinnedGeometry : public QQuick3DGeometry {
  Q_OBJECT
  Q_PROPERTY(QString model MEMBER model NOTIFY changed)
  Q_PROPERTY(QString mesh MEMBER mesh NOTIFY changed)
  Q_PROPERTY(QList<float> shapeWeights MEMBER shapeWeights NOTIFY changed)

 Q_SIGNALS:
  void changed();

 protected:
  void componentComplete() override;

 private:
  void Rebuild();

  QString model;
  QString mesh;
  QList<float> shapeWeights;
};

}  // namespace engine::internal

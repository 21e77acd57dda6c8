#pragma once

#include <QtQuick3D/QQuick3DGeometry>

namespace engine::internal {

// The QML type SkinnedGeometry: the meshes `meshes` of the model asset `model`, with their joints and
// weights, joined into one (see character/joined_mesh.h). The vertices of each mesh carry its number from
// `layers`, or its place in the list where that has none, as UV1.x. Blend shapes are mixed into the vertices
// when `shapeWeights` changes, so they cost nothing to draw.
class SkinnedGeometry : public QQuick3DGeometry {
  Q_OBJECT
  Q_PROPERTY(QString model MEMBER model NOTIFY changed)
  Q_PROPERTY(QStringList meshes MEMBER meshes NOTIFY changed)
  Q_PROPERTY(QList<int> layers MEMBER layers NOTIFY changed)
  Q_PROPERTY(QList<float> shapeWeights MEMBER shapeWeights NOTIFY changed)

 Q_SIGNALS:
  void changed();

 protected:
  void componentComplete() override;

 private:
  void Rebuild();

  QString model;
  QStringList meshes;
  QList<int> layers;
  QList<float> shapeWeights;
};

}  // namespace engine::internal

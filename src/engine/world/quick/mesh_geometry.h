#pragma once

#include <QtQuick3D/QQuick3DGeometry>

#include "engine/gltf/model.h"

namespace engine::internal {

// The QML type MeshGeometry: the mesh `part` of the model asset `model`, or triangles that code gives it.
class MeshGeometry : public QQuick3DGeometry {
  Q_OBJECT
  Q_PROPERTY(QString model MEMBER model NOTIFY sourceChanged)
  Q_PROPERTY(QString part MEMBER part NOTIFY sourceChanged)

 public:
  // In the renderer's axes. Skin and blend shapes are left out.
  void SetTriangles(const gltf::Primitive& triangles);

 Q_SIGNALS:
  void sourceChanged();

 private:
  void componentComplete() override;
  void Load();

  QString model;
  QString part;
};

}  // namespace engine::internal

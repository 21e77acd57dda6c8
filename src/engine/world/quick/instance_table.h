#pragma once

#include <QtQuick3D/QQuick3DInstancing>

#include "base/math.h"

namespace engine::internal {

// The QML type InstanceTable: the copies of a mesh that are drawn in one call.
class InstanceTable : public QQuick3DInstancing {
  Q_OBJECT

 public:
  void Clear();
  // Relative to the model's parent. A billboard takes only its roll from `angles`.
  void Add(Vec3 position, Vec2 size, Vec3 angles, Color color);

 private:
  QByteArray getInstanceBuffer(int* count) override;

  QByteArray entries;
};

}  // namespace engine::internal

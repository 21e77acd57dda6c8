#pragma once

#include <QtQuick3D/QQuick3DInstancing>

#include <optional>
#include <utility>

#include "base/math.h"

namespace engine::internal {

// The QML type InstanceTable: the copies of a mesh that are drawn in one call.
class InstanceTable : public QQuick3DInstancing {
  Q_OBJECT

 public:
  void Clear();
  // Relative to the model's parent. A billboard takes only its roll from `angles`.
  void Add(Vec3 position, Vec2 size, Vec3 angles, Color color);
  // The box, in Qt's axes and relative to the model's parent, that holds every copy of a mesh no larger than
  // a metre across; empty while there are none.
  std::optional<std::pair<QVector3D, QVector3D>> Reach() const { return reach; }

 private:
  QByteArray getInstanceBuffer(int* count) override;

  QByteArray entries;
  std::optional<std::pair<QVector3D, QVector3D>> reach;
};

}  // namespace engine::internal

#pragma once

#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dskin_p.h>

namespace engine::internal {

// The QML type Rig: a node for each bone of the model asset `model`, and the `skin` that binds meshes to
// them.
class RigNode : public QQuick3DNode {
  Q_OBJECT
  Q_PROPERTY(QString model MEMBER model WRITE Build)
  Q_PROPERTY(QQuick3DSkin* skin MEMBER skin CONSTANT)

 public:
  Q_INVOKABLE QQuick3DNode* bone(const QString& name) const { return findChild<QQuick3DNode*>(name); }

 private:
  // Once, and before any binding asks for a bone.
  void Build(const QString& key);

  QString model;
  QQuick3DSkin* skin = new QQuick3DSkin(this);
};

}  // namespace engine::internal

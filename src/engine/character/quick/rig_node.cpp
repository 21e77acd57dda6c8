/*
 * Builds the node tree of a rig from a model's skeleton, then binds the skin to it. The nodes must
 * all exist first, because the skin's joints refer to them by number.
 */
#include "engine/character/quick/rig_node.h"

#include <glm/gtc/type_ptr.hpp>

#include "base/log.h"
#include "engine/character/skeleton.h"
#include "engine/gltf/model_cache.h"
#include "engine/internal/conversions.h"

namespace engine::internal {

void RigNode::Build(const QString& key) {
  model = key;
  base::log::Guard("Building a rig", [this] {
    const gltf::Model& file = gltf::Cached(model.toStdString());
    const Skeleton skeleton(file);
    std::vector<QQuick3DNode*> nodes;
    for (const Skeleton::Bone& bone : skeleton.Bones()) {
      auto* const node = new QQuick3DNode(bone.parent ? nodes[*bone.parent] : this);
      // The object name is what bone() searches by.
      node->setObjectName(base::ToQString(bone.name));
      node->setPosition(ToQt(bone.offset));
      nodes.push_back(node);
    }

    const gltf::Skin& binding = file.skins.at(0);
    QQmlListProperty<QQuick3DNode> joints = skin->joints();
    for (const int joint : binding.joints) joints.append(&joints, nodes.at(joint));
    QList<QMatrix4x4> inverseBindPoses;
    for (const glm::mat4& matrix : binding.inverseBindMatrices) {
      // glm lays matrices out by column, but QMatrix4x4 reads a float array by row, hence the
      // transposition.
      inverseBindPoses.append(QMatrix4x4(glm::value_ptr(matrix)).transposed());
    }
    skin->setInverseBindPoses(inverseBindPoses);
  });
}

}  // namespace engine::internal

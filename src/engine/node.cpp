/*
 * Moves and turns 3D nodes, converting between the game's axes and Qt's at each call. Qt stores
 * only local values, so the world setters first go through the parent's transform. Turns of every
 * sort, from Euler angles to LookAt and Attach, end in SetLocalRotation, which works around Qt's
 * rounding.
 */
#include "engine/node.h"

#include <QtQuick3D/private/qquick3dnode_p.h>

#include "engine/internal/conversions.h"
#include "engine/internal/object_state.h"
#include "engine/scenes.h"

namespace engine {

using namespace internal;

namespace {

QQuick3DNode& QtNode(const Node& node) { return *node.State().node; }

}  // namespace

bool Node::Accepts(const Object& object) { return object.State().node != nullptr; }

Vec3 Node::Position() const { return FromQt(QtNode(*this).scenePosition()); }

void Node::SetPosition(Vec3 position) const {
  // Without a 3D parent, local and world coordinates are the same.
  const QQuick3DNode* parent = QtNode(*this).parentNode();
  QtNode(*this).setPosition(parent ? parent->mapPositionFromScene(ToQt(position)) : ToQt(position));
}

Quat Node::Rotation() const { return FromQt(QtNode(*this).sceneRotation()); }

void Node::SetRotation(Quat rotation) const {
  const QQuick3DNode* parent = QtNode(*this).parentNode();
  // Takes the parent's turn off the wanted one: under a parent turned 90 degrees about y, a world
  // turn of 120 about y is stored as 30.
  SetLocalRotation(parent ? glm::inverse(FromQt(parent->sceneRotation())) * rotation : rotation);
}

Vec3 Node::LocalPosition() const { return FromQt(QtNode(*this).position()); }
void Node::SetLocalPosition(Vec3 position) const { QtNode(*this).setPosition(ToQt(position)); }

Quat Node::LocalRotation() const { return FromQt(QtNode(*this).rotation()); }
void Node::SetLocalRotation(Quat rotation) const {
  QQuick3DNode& node = QtNode(*this);
  const QQuaternion wanted = ToQt(glm::normalize(rotation));
  // Qt may mark a node changed when it is given the rotation that it has, and the window would draw again.
  if (node.rotation() == wanted) return;
  node.setRotation(wanted);
  if (node.rotation() == wanted) return;
  // Qt drops a turn of a fraction of a degree as no change, which would make slow turns move in jerks.
  node.setRotation(wanted * QQuaternion(0, 1, 0, 0));
  // The half turn about x set just before is far from both the old rotation and the wanted one, so
  // Qt accepts it and then this one as real changes.
  node.setRotation(wanted);
}

Vec3 Node::Scale() const { return SizeFromQt(QtNode(*this).scale()); }
void Node::SetScale(Vec3 scale) const { QtNode(*this).setScale(SizeToQt(scale)); }

// The mix picks per axis: a `clamp01` of (0, 1, 0) returns the old x and z and the new y. The node
// itself is left with the full turn, so a caller that wants the limited one must set the returned
// angles.
Vec3 Node::LookAtClamp(Vec3 point, Vec3 clamp01) const {
  const Vec3 before = EulerAngles();
  LookAt(point);
  return glm::mix(before, EulerAngles(), glm::greaterThanEqual(glm::abs(clamp01), Vec3(1)));
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
  return FromQt(QtNode(*this).mapPositionToScene(ToQt(localPoint)));
}
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  return FromQt(QtNode(*this).mapPositionFromScene(ToQt(worldPoint)));
}

// Both are read before the parent changes, as they are worked out through the chain of parents.
// Scale is not carried over: the local one stays.
void Node::Attach(const Object& parent) const {
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  SetParent(parent);
  SetPosition(position);
  SetRotation(rotation);
}

Node CreateNode(std::string_view name, const Object& parent) {
  auto node = std::make_unique<QQuick3DNode>();
  node->setObjectName(ToQString(name));
  // The pointer is released only once the node has its parent, so an exception before that frees
  // the node.
  Reparent(*node, (parent ? parent : ActiveScene()).State().qt);
  return ToObject(node.release()).As<Node>();
}

}  // namespace engine

#pragma once

#include "engine/object.h"

namespace engine {

// An object in the 3D world. Everything here is in the game's axes; only a template's own `position` and
// `rotation` are in Qt's, where z is mirrored.
class Node : public Object {
 public:
  static bool Accepts(const Object& object);

  Vec3 Position() const;
  void SetPosition(Vec3 position) const;
  Quat Rotation() const;
  void SetRotation(Quat rotation) const;

  // Relative to the parent.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position) const;
  Quat LocalRotation() const;
  void SetLocalRotation(Quat rotation) const;
  Vec3 Scale() const;
  void SetScale(Vec3 scale) const;

  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vec3 degrees) const { SetRotation(FromEuler(degrees)); }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 point) const { SetRotation(LookRotation(point - Position())); }
  // Looks at `point`, and returns Euler angles that take the new angle only on those axes where `clamp01` is
  // at least 1 in size, and the old one on the others.
  Vec3 LookAtClamp(Vec3 point, Vec3 clamp01) const;

  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Changes the parent (a node, or a scene for none) and stays where it is in the world.
  void Attach(const Object& parent) const;
};

// A new, empty node under `parent`, or in the active scene.
Node CreateNode(std::string_view name, const Object& parent = {});

}  // namespace engine

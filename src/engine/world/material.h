#pragma once

#include "engine/assets/picture.h"
#include "engine/node.h"

namespace engine {

// A template's Surface. A change shows on every mesh that uses it.
class Material : public Object {
 public:
  static bool Accepts(const Object& object);

  // The picture must be an asset. An empty one leaves the plain colour.
  void SetTexture(const Picture& picture) const;
  Picture Texture() const;

  // Multiplies the texture. Alpha counts only on a surface that is `blended`.
  void SetColor(Color color) const;
  Color GetColor() const;

  // Makes this the material of a Mesh.
  void ApplyTo(const Node& mesh) const;
};

}  // namespace engine

/*
 * Reads and writes a surface's texture and colour as properties of its Qt object, and puts that
 * object into a mesh's material list.
 */
#include "engine/world/material.h"

#include <QtQuick3D/private/qquick3dcustommaterial_p.h>

#include <QQmlListReference>

#include "engine/internal/object_state.h"

namespace engine {

bool Material::Accepts(const Object& object) {
  return qobject_cast<QQuick3DCustomMaterial*>(&object.State().qt) != nullptr;
}

void Material::SetTexture(const Picture& picture) const { Set("texture", picture.Key()); }
Picture Material::Texture() const { return Property("texture"); }

void Material::SetColor(Color color) const { Set("color", color); }
Color Material::GetColor() const { return Property("color"); }

void Material::ApplyTo(const Node& mesh) const {
  QQmlListReference materials(&mesh.State().qt, "materials");
  // The list is emptied first, so this material ends up the only one; an object without such a
  // list fails here.
  if (!materials.clear() || !materials.append(&State().qt)) {
    throw std::invalid_argument(internal::Describe(mesh.State().qt) + " is no mesh");
  }
}

}  // namespace engine

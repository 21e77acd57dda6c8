/*
 * Reads and writes the world's light as named properties of the 3D view's light object, converting
 * vectors and colours to Qt's types and back.
 */
#include "engine/world/lighting.h"

#include <QtQuick3D/private/qquick3dviewport_p.h>

#include "engine/internal/conversions.h"
#include "engine/internal/stage.h"

REGISTER_BEHAVIOUR(engine::SceneLighting);

namespace engine {
namespace {

// Looked up anew at each call; throws if the view's `light` property holds no object.
QObject& Light() {
  auto* light = internal::Stage::Get().View().property("light").value<QObject*>();
  if (!light) throw std::logic_error("The 3D view has no light");
  return *light;
}

}  // namespace

// Each name must match a property of the light: Qt stores an unknown one as a new dynamic property
// instead of failing.
void SetWorldLighting(const Lighting& lighting) {
  QObject& light = Light();
  const Vec3 turn = lighting.eulerRotation;
  light.setProperty("eulerRotation", QVector3D(turn.x, turn.y, turn.z));
  light.setProperty("color", internal::ToQt(lighting.color));
  light.setProperty("ambientColor", internal::ToQt(lighting.ambientColor));
  light.setProperty("brightness", lighting.brightness);
}

Lighting WorldLighting() {
  const QObject& light = Light();
  const auto turn = light.property("eulerRotation").value<QVector3D>();
  return {.eulerRotation = {turn.x(), turn.y(), turn.z()},
          .color = internal::FromQt(light.property("color").value<QColor>()),
          .ambientColor = internal::FromQt(light.property("ambientColor").value<QColor>()),
          .brightness = light.property("brightness").toFloat()};
}

}  // namespace engine

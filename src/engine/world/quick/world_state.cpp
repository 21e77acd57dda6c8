/*
 * Holds the one WorldState that C++ and templates share, turns picture keys into file URLs for
 * templates, and registers the world's types with QML.
 */
#include "engine/world/quick/world_state.h"

#include "base/qt_strings.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/localisation.h"
#include "engine/internal/stage.h"
#include "engine/world/quick/instance_table.h"
#include "engine/world/quick/mesh_geometry.h"

namespace engine::internal {

WorldState& WorldState::Get() {
  static WorldState state;
  return state;
}

QUrl WorldState::pictureUrl(const QString& key) {
  if (key.isEmpty()) return {};
  const auto file = FindAsset(AssetKind::Picture, key.toStdString());
  if (file) return QUrl::fromLocalFile(base::ToQString(file->native()));
  // The error is raised in the script that called; the empty URL only completes the call.
  Stage::Get().Qml().throwError("There is no picture " + key);
  return {};
}

QString WorldState::localisedPicture(const QString& key) {
  return base::ToQString(LocalisePicture(key.toStdString()));
}

void RegisterWorldTypes() {
  qmlRegisterType<InstanceTable>("Engine", 1, 0, "InstanceTable");
  qmlRegisterType<MeshGeometry>("Engine", 1, 0, "MeshGeometry");
  // QML gets the very object that Get returns, so bindings follow what C++ sets on it.
  qmlRegisterSingletonInstance("Engine", 1, 0, "WorldState", &WorldState::Get());
}

}  // namespace engine::internal

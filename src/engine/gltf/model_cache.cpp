/*
 * Keeps loaded models in a map by file path, so repeated requests for a key share one Model.
 */
#include "engine/gltf/model_cache.h"

#include <map>

#include "engine/assets/asset_index.h"

namespace engine::gltf {

const Model& Cached(std::string_view key) {
  static std::map<base::Path, Model> models;
  const base::Path file = RequireAsset(AssetKind::Model, key);
  // Load runs before the insertion, so a failure leaves no entry and the next call tries again.
  // Later insertions do not move a map's elements, so references handed out earlier stay valid.
  if (!models.contains(file)) models.emplace(file, Load(file));
  return models.at(file);
}

}  // namespace engine::gltf

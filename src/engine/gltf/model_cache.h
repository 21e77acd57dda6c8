#pragma once

#include "engine/gltf/model.h"

namespace engine::gltf {

// The model asset with this key. A file holds many parts, and templates come and go, so each is read once.
// Throws when it is missing or damaged.
const Model& Cached(std::string_view key);

}  // namespace engine::gltf

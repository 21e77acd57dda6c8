#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/math.h"

// Item ids come from the server and from opponents. What is built from them here is only ever looked up in
// the asset index, so an id that names nothing finds nothing.

// The textures of clothes.
namespace OutfitTextureAssets {

inline constexpr char FixedAddress[] = "Assets/AddressableAssets/OutfitTexture/";

// The folder of a category such as "104"; the item's id goes after it.
std::string GetAddress(std::string_view category);

}  // namespace OutfitTextureAssets

// What tells the character models apart. An unknown id gets the looks of the first.
namespace ModelTextureAssets {

using OutfitTextureAssets::FixedAddress;
inline constexpr char HairModelAddress[] = "Assets/AddressableAssets/Models/HairModels/";

std::string GetAddress(std::string_view id);
std::string GetHairModelAddress(std::string_view id);
// The face's shape weights, in percent.
std::span<const float> GetBlendShapeTuple(std::string_view id);
Color GetSkinColor(std::string_view id);

}  // namespace ModelTextureAssets

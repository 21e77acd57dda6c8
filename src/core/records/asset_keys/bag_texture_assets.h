#pragma once

#include <array>
#include <string_view>

// The keys of the bags' textures.
namespace BagTextureAssets {

inline constexpr char BasicBag[] = "Textures/BagTextures/Basic";
inline constexpr char AdvanceBag[] = "Textures/BagTextures/Advanced";
inline constexpr char ProBag[] = "Textures/BagTextures/Pro";
inline constexpr char SeasonFreeBag[] = "Assets/AddressableAssets/BagTextures/season_free_bag";
inline constexpr char SeasonPremiumBag[] = "Assets/AddressableAssets/BagTextures/season_premium_bag";

// By bag type.
inline constexpr std::array<std::string_view, 5> BagTextures{BasicBag, AdvanceBag, ProBag, SeasonFreeBag,
                                                             SeasonPremiumBag};

}  // namespace BagTextureAssets

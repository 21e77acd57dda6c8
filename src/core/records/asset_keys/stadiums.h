#pragma once

#include <array>
#include <string_view>

#include "core/records/asset_keys/non_retina.h"
#include "core/records/asset_keys/prefabs.h"

// The keys of the stadiums and their dressing. Lists run USA, Brazil, Spain, England.
namespace Stadiums {

inline constexpr auto& UsaStadium = Prefabs::usaStadium;
inline constexpr auto& BrazilStadium = Prefabs::brazilStadium;
inline constexpr auto& SpainStadium = Prefabs::spainStadium;
inline constexpr auto& OldStadium = Prefabs::englandStadium;
inline constexpr std::array<std::string_view, 4> STADIUMS{UsaStadium, BrazilStadium, SpainStadium,
                                                          OldStadium};

// Materials.
inline constexpr char advertMat[] = "Assets/Environment/Material/Adverts.mat";
inline constexpr char staticCrowdMat[] = "Assets/Environment/Material/Static_Crowd.mat";
inline constexpr char stadiumBase[] = "Assets/Environment/Material/StadiumBaseMat.mat";
inline constexpr char staticShadow[] = "Assets/Environment/Material/Shadows.mat";
inline constexpr char singleFlag[] = "Assets/Prefabs/Models/Flag/Textures/flag_single.mat";
inline constexpr auto& crowdMat = stadiumBase;

// Textures.
using NonRetina::baseTexture;
using NonRetina::crowdTexture;
using NonRetina::doublePoleFlag;
using NonRetina::shadowTexture;
using NonRetina::singlePoleFlag;
using NonRetina::stadiumFolder;
using NonRetina::stadiumSeats;
inline constexpr char advertsFolder[] = "Assets/AddressableAssets/StadiumAssets/";
inline constexpr std::array<std::string_view, 4> advertisementTexture{
    "Assets/AddressableAssets/StadiumAssets/adverts_usa_texture.jpg",
    "Assets/AddressableAssets/StadiumAssets/adverts_usa_texture.jpg",
    "Assets/AddressableAssets/StadiumAssets/adverts_usa_texture.jpg",
    "Sprites/NonRetina/GamePlay/StadiumAssets/adverts_old_texture"};

}  // namespace Stadiums

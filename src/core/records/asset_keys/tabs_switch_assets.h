#pragma once

#include <array>
#include <string_view>

// The keys of the home screen's tabs.
namespace TabsSwitchAssets {

inline constexpr char Home[] = "Prefabs/ZureVodor/Home/Home";
inline constexpr char Customise[] = "Prefabs/ZureVodor/Customise/Customise";
inline constexpr char MyAttributes[] = "Prefabs/ZureVodor/Customise/MyAttributes";
inline constexpr char Styles[] = "Prefabs/ZureVodor/Customise/Styles";
inline constexpr char Consumables[] = "Prefabs/ZureVodor/Customise/ConsumableMenu";
inline constexpr char Friends[] = "Assets/AddressableAssets/Prefabs/ZureVodor/FriendsAndGift/Friends.prefab";
inline constexpr char Shop[] = "Prefabs/ZureVodor/Shop/Shop";
inline constexpr char Tier[] = "Prefabs/ZureVodor/Tier/TierScreen";
inline constexpr char Leaderboard[] = "Prefabs/ZureVodor/Leaderboard/Leaderboard";
inline constexpr char QuitGamePanel[] = "Assets/Prefabs/UI/QuitGamePanel.prefab";

// In the order of Tabs.
inline constexpr std::array<std::string_view, 9> TabObjects{
    Home, Customise, MyAttributes, Styles, Consumables, Friends, Shop, Tier, Leaderboard};

}  // namespace TabsSwitchAssets

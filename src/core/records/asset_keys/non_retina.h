#pragma once

#include <array>
#include <string_view>

// The keys of the sprites that code loads. A key that ends in a slash is a folder, to which a name is added.
namespace NonRetina {

// Buttons and backgrounds.
inline constexpr char orangeTiltedButton[] = "Sprites/NonRetina/Common/TiltedButton/orange_tilted_button";
inline constexpr char blueTiltedButton[] = "Sprites/NonRetina/Common/TiltedButton/blue_tilted_button";
inline constexpr char greenTiltedButton[] = "Sprites/NonRetina/Common/TiltedButton/green_tilted_button";
inline constexpr char purpleTiltedButton[] = "Sprites/NonRetina/Common/TiltedButton/purple_tilted_button";
inline constexpr char disabledTiltedButton[] = "Sprites/NonRetina/Common/TiltedButton/disabled_tilted_button";
inline constexpr char loadingFolder[] = "Sprites/NonRetina/Loading/";
inline constexpr char splashComposite[] = "Sprites/NonRetina/Loading/Background/composite";
inline constexpr char splashScreenBg[] = "Sprites/NonRetina/Loading/Background/bg";
inline constexpr char bgFolder[] = "Sprites/NonRetina/BackGrounds/";

// Attributes. Lists run power, accuracy, curve, goalkeeping.
inline constexpr char powerIcon[] = "Sprites/NonRetina/Common/AttributeIcons/power";
inline constexpr char accuracyIcon[] = "Sprites/NonRetina/Common/AttributeIcons/accuracy";
inline constexpr char curveIcon[] = "Sprites/NonRetina/Common/AttributeIcons/curve";
inline constexpr char goalkeepingIcon[] = "Sprites/NonRetina/Common/AttributeIcons/goalkeeping";
inline constexpr std::array<std::string_view, 4> attributeIcons{powerIcon, accuracyIcon, curveIcon,
                                                                goalkeepingIcon};
inline constexpr char attributeCardFolder[] = "Sprites/NonRetina/ZureVodor/Customise/Skills/AttributeCards/";
inline constexpr std::array<std::string_view, 4> attributeIds{"power", "accuracy", "curve", "goalkeeping"};
inline constexpr std::array<std::string_view, 4> attributeLocations{
    "Sprites/NonRetina/ZureVodor/Customise/Skills/AttributeCards/power",
    "Sprites/NonRetina/ZureVodor/Customise/Skills/AttributeCards/accuracy",
    "Sprites/NonRetina/ZureVodor/Customise/Skills/AttributeCards/curve",
    "Sprites/NonRetina/ZureVodor/Customise/Skills/AttributeCards/goalkeeping"};
inline constexpr char roundedBlockLeft[] =
    "Sprites/NonRetina/ZureVodor/Customise/Skills/AttributeCards/attribute_round_left";
inline constexpr char roundedBlockRight[] =
    "Sprites/NonRetina/ZureVodor/Customise/Skills/AttributeCards/attribute_round_right";
inline constexpr char squareBlock[] =
    "Sprites/NonRetina/ZureVodor/Customise/Skills/AttributeCards/attribute_square";

// Outfits and balls.
inline constexpr char customise[] = "Sprites/NonRetina/ZureVodor/Customise/";
inline constexpr char clothingTypeToggle[] = "Prefabs/ZureVodor/Customise/ClothingTypeToggle";
inline constexpr char clothingType[] = "Sprites/NonRetina/ZureVodor/Customise/Styles/ClothingType/";
inline constexpr char outfitsFolder[] = "Sprites/NonRetina/ZureVodor/Customise/Styles/Outfits/";
inline constexpr char ballsFolder[] = "Sprites/NonRetina/ZureVodor/Customise/Balls/";
inline constexpr char ballCardGreenButton[] = "Sprites/NonRetina/ZureVodor/Customise/Skills/upgrade button";

// Consumables, by id.
inline constexpr char consumableFolder[] = "Sprites/NonRetina/ZureVodor/Customise/Consumables/";
inline constexpr auto& folderConsumable = consumableFolder;
inline constexpr std::array<std::string_view, 12> consumableList{
    "",
    "",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/rabona",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/shoe_lace",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/switch",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/hologram",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/camouflage",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/power_shot",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/accuracy_shot",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/curve_shot",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/smoke",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/wall"};
inline constexpr std::array<std::string_view, 12> consumableListDisabled{
    "",
    "",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/rabona",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/shoe_lace",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/switch",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/hologram",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/camouflage",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/power_shot",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/accuracy_shot",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/curve_shot",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/smoke",
    "Sprites/NonRetina/ZureVodor/Customise/Consumables/DisabledIcons/wall"};

// Stadiums: USA, Brazil, Spain, England.
inline constexpr char stadiumFolder[] = "Sprites/NonRetina/GamePlay/StadiumAssets/";
inline constexpr std::array<std::string_view, 4> baseTexture{
    "Sprites/NonRetina/GamePlay/StadiumAssets/stadium_usa_texture",
    "Sprites/NonRetina/GamePlay/StadiumAssets/stadium_brazil_texture",
    "Sprites/NonRetina/GamePlay/StadiumAssets/stadium_spain_texture",
    "Sprites/NonRetina/GamePlay/StadiumAssets/stadium_england_texture"};
inline constexpr std::array<std::string_view, 4> stadiumSeats{
    "Sprites/NonRetina/GamePlay/StadiumAssets/seat_usa_texture",
    "Sprites/NonRetina/GamePlay/StadiumAssets/seat_brazil_texture",
    "Sprites/NonRetina/GamePlay/StadiumAssets/seat_spain_texture",
    "Sprites/NonRetina/GamePlay/StadiumAssets/seat_england_texture"};
inline constexpr std::array<std::string_view, 4> crowdTexture{
    "Sprites/NonRetina/GamePlay/StadiumAssets/stadium_crowd_usa",
    "Sprites/NonRetina/GamePlay/StadiumAssets/stadium_crowd_brazil",
    "Sprites/NonRetina/GamePlay/StadiumAssets/stadium_crowd_spain",
    "Sprites/NonRetina/GamePlay/StadiumAssets/stadium_crowd_england"};
inline constexpr std::array<std::string_view, 4> singlePoleFlag{
    "Sprites/NonRetina/GamePlay/StadiumAssets/Flags/flag_usa_single",
    "Sprites/NonRetina/GamePlay/StadiumAssets/Flags/flag_brazil_single",
    "Sprites/NonRetina/GamePlay/StadiumAssets/Flags/flag_spain_single",
    "Sprites/NonRetina/GamePlay/StadiumAssets/Flags/flag_england_single"};
inline constexpr std::array<std::string_view, 4> doublePoleFlag{
    "Sprites/NonRetina/GamePlay/StadiumAssets/Flags/flag_usa_double",
    "Sprites/NonRetina/GamePlay/StadiumAssets/Flags/flag_brazil_double",
    "Sprites/NonRetina/GamePlay/StadiumAssets/Flags/flag_spain_single",
    "Sprites/NonRetina/GamePlay/StadiumAssets/Flags/flag_england_double"};
inline constexpr std::array<std::string_view, 4> advertisementTexture{
    "Sprites/NonRetina/GamePlay/StadiumAssets/adverts_usa_texture",
    "Sprites/NonRetina/GamePlay/StadiumAssets/adverts_usa_texture",
    "Sprites/NonRetina/GamePlay/StadiumAssets/adverts_usa_texture",
    "Sprites/NonRetina/GamePlay/StadiumAssets/adverts_old_texture"};
inline constexpr std::array<std::string_view, 4> shadowTexture{
    "Sprites/NonRetina/GamePlay/StadiumAssets/Shadows/usa_shadow",
    "Sprites/NonRetina/GamePlay/StadiumAssets/Shadows/brazil_shadow",
    "Sprites/NonRetina/GamePlay/StadiumAssets/Shadows/brazil_shadow",
    "Sprites/NonRetina/GamePlay/StadiumAssets/Shadows/brazil_shadow"};

// Material properties.
inline constexpr char baseMap[] = "_BaseMap";
inline constexpr char mainTex[] = "_MainTex";

// Tiers and game modes.
inline constexpr char tierFolder[] = "Sprites/NonRetina/ZureVodor/Tier/";
inline constexpr char emblems[] = "Sprites/NonRetina/ZureVodor/Tier/Emblems/";
inline constexpr char gameMode[] = "Sprites/NonRetina/ZureVodor/Tier/GameMode/";
inline constexpr char panelBGs[] = "Sprites/NonRetina/ZureVodor/Tier/Backgrounds/";
inline constexpr char gameModeCards[] = "Sprites/NonRetina/ZureVodor/Tier/GameModeCard/";
inline constexpr char gameModeCardIcons[] = "Sprites/NonRetina/ZureVodor/Tier/GameModeCardIcon/";
inline constexpr char gameModeTargetSpriteSheet[] = "Sprites/NonRetina/ZureVodor/Tier/target_breakdown";

// Profile pictures.
inline constexpr char userImageLocation[] = "Sprites/UserImages/";
inline constexpr char defaultProfile[] = "Sprites/NonRetina/MatchMaking/Shuffle/27";
inline constexpr char shuffleFolder[] = "Sprites/NonRetina/Matchmaking/Shuffle/";

// Bags, and the names of their states.
inline constexpr char bagsfolder[] = "Sprites/NonRetina/ZureVodor/Home/Bags/";
inline constexpr char bagOpeningFolder[] = "Sprites/NonRetina/BagOpening/";
inline constexpr std::array<std::string_view, 4> bags{
    "Sprites/NonRetina/ZureVodor/Home/Bags/BagTypes/1", "Sprites/NonRetina/ZureVodor/Home/Bags/BagTypes/2",
    "Sprites/NonRetina/ZureVodor/Home/Bags/BagTypes/3", "Sprites/NonRetina/ZureVodor/Home/Bags/BagTypes/4"};
inline constexpr char empty[] = "empty";
inline constexpr char ready[] = "ready";
inline constexpr char opening[] = "opening";

// Chat: left, then right.
inline constexpr std::array<std::string_view, 2> speechBubbles{
    "Sprites/NonRetina/GamePlay/NonInteractableUI/speech_bubble_left",
    "Sprites/NonRetina/GamePlay/NonInteractableUI/speech_bubble_right"};
inline constexpr std::array<std::string_view, 2> emojiBubbles{
    "Sprites/NonRetina/GamePlay/NonInteractableUI/emoji_bubble_left",
    "Sprites/NonRetina/GamePlay/NonInteractableUI/emoji_bubble_right"};
inline constexpr std::array<std::string_view, 2> dialogueBox{
    "Sprites/NonRetina/GamePlay/NonInteractableUI/dialogue_box_left",
    "Sprites/NonRetina/GamePlay/NonInteractableUI/dialogue_box_right"};
inline constexpr char emojiFolder[] = "Sprites/NonRetina/Emoji/";
inline constexpr std::array<std::string_view, 8> emojis{
    "emoji_smug", "emoji_cry_laugh", "emoji_angry",     "emoji_crying",
    "emoji_clap", "emoji_handshake", "emoji_cry_smile", "emoji_thumbsup"};

// Leaderboards and seasons.
inline constexpr char LeaderboardFolder[] = "Sprites/NonRetina/ZureVodor/Leaderboard/";
inline constexpr std::array<std::string_view, 4> RankBorders{
    "Sprites/NonRetina/ZureVodor/Leaderboard/rank_1_border",
    "Sprites/NonRetina/ZureVodor/Leaderboard/rank_2_border",
    "Sprites/NonRetina/ZureVodor/Leaderboard/rank_3_border",
    "Sprites/NonRetina/ZureVodor/Leaderboard/regular_border"};
inline constexpr std::array<std::string_view, 4> LeaderboardCrown{
    "ranking_frame_first", "ranking_frame_second", "ranking_frame_third", "ranking_frame_regular"};
inline constexpr std::array<std::string_view, 4> rewardLevelIcons{
    "season_progress_icon_1", "season_progress_icon_2", "season_progress_icon_3", "season_progress_icon_4"};
inline constexpr char specialCardIcon[] =
    "Sprites/NonRetina/ZureVodor/Challenges/Seasons/Icons/sp_cards_icon";

// Currency and rewards.
inline constexpr char generalCurrency[] = "Sprites/NonRetina/ZureVodor/Shop/GeneralCurrency/";
inline constexpr char premiumCurrency[] = "Sprites/NonRetina/ZureVodor/Shop/PremiumCurrency/";
inline constexpr char baseRewardFolder[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/";
inline constexpr char coinLarge[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_large";
inline constexpr char coinMedium[] =
    "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_medium";
inline constexpr char coinSmall[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_small";
inline constexpr char gemLarge[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Gems/gem_large";
inline constexpr char gemMedium[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Gems/gem_medium";
inline constexpr char gemSmall[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Gems/gem_small";
inline constexpr char gift_icon[] = "Sprites/NonRetina/ZureVodor/Friends/gift_icon";
inline constexpr char inventoryBg[] = "Sprites/NonRetina/BackGrounds/inventory_bg";
inline constexpr char lightBlueBg[] = "Sprites/NonRetina/BackGrounds/light_blue_bg";
inline constexpr char shopBg[] = "Sprites/NonRetina/BackGrounds/shop_bg";
inline constexpr char tierBg[] = "Sprites/NonRetina/BackGrounds/tier_bg";
inline constexpr char spinWheelBg[] = "Sprites/NonRetina/BackGrounds/spin_wheel_bg";
inline constexpr char spinWheelCardForPopup[] =
    "Sprites/NonRetina/ZureVodor/SpinWheel/HomeScreen/spin_wheel_for_free_reward";

// Empty for an id that is no consumable.
constexpr std::string_view GetConsumableImage(int id) {
  return id >= 0 && id < std::ssize(consumableList) ? consumableList[id] : "";
}
constexpr std::string_view GetDisabledConsumableImage(int id) {
  return id >= 0 && id < std::ssize(consumableListDisabled) ? consumableListDisabled[id] : "";
}

}  // namespace NonRetina

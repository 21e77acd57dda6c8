#pragma once

// The keys of the templates that code instantiates.
namespace Prefabs {

// Popups and overlays.
inline constexpr char POP_UP_BG[] = "Prefabs/Common/PopUpBg";
inline constexpr char GENERIC_POPUP[] = "Prefabs/Common/GenericPopup";
inline constexpr char ITEM_NOTIFICATION[] = "Prefabs/Common/ItemNotification";
inline constexpr char LOADING_FEEDBACK[] = "Prefabs/Common/LoadingFeedback";
inline constexpr char NAME_POPUP[] = "Prefabs/Common/NamePopup";
inline constexpr char NOT_ENOUGH_COINS[] = "Prefabs/ZureVodor/Common/NotEnoughCoins";
inline constexpr char RateAppPopup[] = "Prefabs/ZureVodor/Common/RateApp";
inline constexpr char notificationPopup[] = "Prefabs/ZureVodor/Common/NotificationPopUp";
inline constexpr char REWARD_POPUP_PREFAB[] = "Prefabs/ZureVodor/Utils/RewardPopupPanel";
inline constexpr char DAILY_REWARD_POPUP[] = "Prefabs/ZureVodor/DailyLogin/DailyRewards";
inline constexpr char changeProfileImageName[] = "Prefabs/ZureVodor/Home/ChangeProfileImageNamePanel";
inline constexpr char DeleteAccountPopUp[] = "Prefabs/ZureVodor/Home/DeleteAccount";
inline constexpr char skillsPanel[] = "Prefabs/ZureVodor/Home/SkillsPanel";
inline constexpr char attributeFill[] = "Prefabs/ZureVodor/Home/AttributeFill";

// Matches.
inline constexpr char tier[] = "Prefabs/ZureVodor/Tier/Tier";
inline constexpr char usaStadium[] = "Prefabs/GamePlay/Stadium/USA_Stadium";
inline constexpr char brazilStadium[] = "Prefabs/GamePlay/Stadium/Brazil_Stadium";
inline constexpr char spainStadium[] = "Prefabs/GamePlay/Stadium/Spain_Stadium";
inline constexpr char englandStadium[] = "Prefabs/GamePlay/Stadium/Old_Stadium";
inline constexpr char WALLS_PREFAB[] = "Prefabs/GamePlay/Walls";
inline constexpr char gameEndFolder[] = "Prefabs/GameEnd/";
inline constexpr char levelUpPrefab[] = "Prefabs/GameEnd/Level-Up";

// Customisation.
inline constexpr char myBallCard[] = "Prefabs/ZureVodor/Customise/MyBallCard";
inline constexpr char outfitContent[] = "Prefabs/ZureVodor/Customise/OutfitContent";
inline constexpr char myAttributeCard[] = "Prefabs/ZureVodor/Customise/MyAttributeCard";
inline constexpr char ATTRIBUTE_POPUP[] = "Prefabs/ZureVodor/Customise/AttributePopup";
inline constexpr char playerStats[] = "Prefabs/ZureVodor/Customise/PlayerStats";
inline constexpr char CONSUMABLE_CARD[] = "Prefabs/ZureVodor/Customise/ConsumableCard";
inline constexpr char CONSUMABLE_CATEGORY[] = "Prefabs/ZureVodor/Customise/ConsumableCategory";
inline constexpr char CONSUMABLE_POPUP[] = "Prefabs/ZureVodor/Customise/ConsumablePopup";

// Bags.
inline constexpr char slotCardPrefab[] = "Prefabs/ZureVodor/Home/SlotCard";
inline constexpr char bagPromptPrefab[] = "Prefabs/ZureVodor/Home/BagPrompt";
inline constexpr char bagsStateFolder[] = "Prefabs/ZureVodor/Home/BagCardsStates/";
inline constexpr char noBagPrefab[] = "Prefabs/ZureVodor/Home/BagCardsStates/NoBag";
inline constexpr char lockedBagPrefab[] = "Prefabs/ZureVodor/Home/BagCardsStates/AvailableBag";
inline constexpr char unlockedBagPrefab[] = "Prefabs/ZureVodor/Home/BagCardsStates/OpeningBag";
inline constexpr char readyBagPrefab[] = "Prefabs/ZureVodor/Home/BagCardsStates/ReadyBag";
inline constexpr char bag3dCardPrefab[] = "Prefabs/ZureVodor/Home/BagCard";
inline constexpr char bag3dAttributePrefab[] = "Prefabs/ZureVodor/Home/BagAttributeCard";
inline constexpr char bag3dAssetPrefab[] = "Prefabs/ZureVodor/Home/BagAssetCard";
inline constexpr char bag3dBallCard[] = "Prefabs/ZureVodor/Home/BagBallCard";

// The shop.
inline constexpr char currencyShopCard[] = "Prefabs/ZureVodor/Shop/CurrencyShopCard";
inline constexpr char shopSection[] = "Prefabs/ZureVodor/Shop/ShopSection";
inline constexpr char purchasePopUp[] = "Prefabs/ZureVodor/Shop/PurchasePopUp";
inline constexpr char cardShop[] = "Prefabs/ZureVodor/Shop/CardShop/CardShop";
inline constexpr char notEnoughMoneyPopUp[] = "Prefabs/ZureVodor/Shop/NotEnoughMoneyPopup";

// Friends.
inline constexpr char friendCard[] = "Prefabs/ZureVodor/FriendsAndGift/FriendCard";
inline constexpr char PROFILE_VIEWER_CARD[] = "Prefabs/ZureVodor/FriendsAndGift/ProfileViewerCard";
inline constexpr char FRIEND_REQUEST_PREFAB[] = "Prefabs/ZureVodor/FriendsAndGift/FriendRequest";
inline constexpr char FRIEND_REQUEST_POPUP[] = "Prefabs/ZureVodor/FriendsAndGift/FriendRequestPopup";

// Challenges and seasons.
inline constexpr char ChallengesFolder[] = "Prefabs/ZureVodor/Home/Challenges/";
inline constexpr char ChallengesPanel[] = "Prefabs/ZureVodor/Home/Challenges/ChallengesPanel";
inline constexpr char ChallengesNotification[] = "Prefabs/ZureVodor/Home/Challenges/ChallengesNotification";
inline constexpr char ChallengesRefreshTimer[] = "Prefabs/ZureVodor/Home/Challenges/ChallengesRefreshTimer";
inline constexpr char ChallengesNotificationGame[] =
    "Prefabs/ZureVodor/Home/Challenges/ChallengesNotificationGamePlay";
inline constexpr char SeasonsFolder[] = "Prefabs/ZureVodor/Home/Challenges/Seasons/";
inline constexpr char SeasonRewardImage[] = "Prefabs/ZureVodor/Home/Challenges/Seasons/SeasonRewardImage";
inline constexpr char SeasonRewardsSectionPrefab[] =
    "Prefabs/ZureVodor/Home/Challenges/Seasons/SeasonRewardsSectionPrefab";
inline constexpr char SeasonRewardsTopSection[] =
    "Prefabs/ZureVodor/Home/Challenges/Seasons/SeasonRewardsTopSection";
inline constexpr char CurrentLevelBorderImage[] =
    "Prefabs/ZureVodor/Home/Challenges/Seasons/CurrentLevelBorderImage";
inline constexpr char SeasonSpinRewardPrefab[] =
    "Prefabs/ZureVodor/Home/Challenges/Seasons/SeasonSpinRewardPrefab";

// Leagues and leaderboards.
inline constexpr char LeaguesPanel[] = "Prefabs/ZureVodor/Leagues/LeaguePanel";
inline constexpr char LeaguesCard[] = "Prefabs/ZureVodor/Leagues/LeagueCard";
inline constexpr char LEADERBOARD_SCREEN_PREFAB[] = "Prefabs/ZureVodor/Leaderboard/Leaderboard";
inline constexpr char USER_RANK_PREFAB[] = "Prefabs/ZureVodor/Leaderboard/UserRank";
inline constexpr char PLAYER_COUNT_PREFAB[] = "Prefabs/ZureVodor/Leaderboard/PlayerCount";
inline constexpr char LEADERBOARD_PROFILE[] = "Prefabs/ZureVodor/Leaderboard/OpponentProfilePanel";
inline constexpr char LEADERBOARD_REWARD_POPUP[] = "Prefabs/ZureVodor/Leaderboard/LeaderboardReward";

// The spin wheel.
inline constexpr char spinWheelScreen[] = "Prefabs/ZureVodor/SpinWheel/SpinWheelPanel";
inline constexpr char spinWheelDiscSegment[] = "Prefabs/ZureVodor/SpinWheel/DiscSegmentPrefab";
inline constexpr char claimRewardPopUp[] = "Prefabs/ZureVodor/SpinWheel/ClaimRewardPopUpPanel";
inline constexpr char LifeRechargePopup[] = "Prefabs/Practice/LifeRechargerPopup";

}  // namespace Prefabs

#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/event.h"
#include "core/records/challenges.h"
#include "core/records/customisation_table.h"
#include "core/records/leaderboard.h"
#include "core/records/progression_rewards.h"
#include "core/records/season.h"
#include "core/records/shop_item.h"
#include "core/records/shop_table.h"
#include "core/records/user_details.h"
#include "core/session/bag_slot_data.h"
#include "core/session/open_bag_data.h"
#include "economy/customise/customisation_reader.h"
#include "engine/assets/picture.h"

enum class ChallengeButtonState { FirstStage, Progress, ClaimChallenge, ClaimReward };

// What the next bag request is about. Each request sets only the members that it needs.
struct CurrentBagOperation {
  int tier = 0;
  int cost = 0;
  std::string bagId;
  bool rewardedBad = false;  // Opened by watching an ad.
};

// What a tapped push notification carried into the game's start; read by the home scene's challenge popups.
struct IntentResponse {
  std::optional<std::string> sender_user_id;
  std::optional<std::string> sender_user_name;
  std::optional<std::string> click_action;
  std::optional<std::string> challenge_key;
  RECORD_FIELDS(sender_user_id, sender_user_name, click_action, challenge_key)
};

// All that the client knows outside the match in progress. It carries the server's data to the screens, and
// the player's choices to the requests. Nothing here resets itself: a feature that needs a fresh value clears
// it.
namespace DataManager::UIData {

// ---- Identity

inline std::string user_id;
inline std::string guest_userId;  // Kept when a Facebook sign-in replaces the guest.
inline std::string fcmID;         // The push token.
// Set at most once a run, from the launch intent; cleared by whoever handles it.
inline std::optional<::IntentResponse> IntentResponse;
inline std::string PName;
inline std::string PimageUrl;
inline engine::Picture playerProfile;
inline bool isProfilePicUpdated = false;  // The picture was already fetched in this run.
inline bool isSlowInternet = false;       // The login reply was late, and the game started from the cache.

// ---- Profiles

inline UserDetails playerDetails;
inline UserDetails opponentDetails;        // Only the ranking, the level and the matches played.
inline UserDetails previousPlayerDetails;  // As it was before the last match was settled.

// Raisers pass an amount or a balance, so handlers read the balance from playerDetails.
inline base::Event<std::int64_t> coinChange;
inline base::Event<std::int64_t> gemChange;

// Change the balance (by any sign), raise its event and save it.
void AddCoins(std::int64_t coins);
void AddGems(int gems);

// 0, 1 or 2 for "BASIC", "ADVANCE" or "PRO"; logs an error and gives -1 for anything else.
int GetBagType(std::string_view bagType);
// How many owned balls have the cards for an upgrade.
int GetUpdateBallsCount();

// ---- What the characters wear. Keepers wear their striker's outfit.

inline ModelIds pStrikerModelId;
inline ModelIds oStrikerModelId;

void Set_PStrikerModelProperties();

// ---- The opponent and the room

inline std::string roomName;
inline std::string OName;  // For a bot, also the key of its picture.
inline std::string OimageUrl;
inline engine::Picture opponentProfile;  // A default one until the real one has loaded.
// Raised when the opponent's own picture has come, which on a slow network may be well into the match.
inline base::Event<> opponentProfileArrived;
// Counts the opponents found, so that a picture asked for one of them is never taken for a later one's.
inline int opponentNumber = 0;
inline std::string OUserId;
inline int OSelectedKit = 0;  // 0 male, 1 female.
inline std::vector<int> oAttributes(7);
inline std::string oBallId;
inline std::string AB_TEST_GROUP_NAME;
inline std::string AB_TEST_EXPERIMENT_NAME;
inline int PLAYER_AB_TESTING_GROUP_ID = 0;

// ---- Tiers and the last match

inline int tierNumber = 0;                // An index into Constants::TIER_COST.
inline bool canEnterMatchmaking = false;  // An accepted challenge may start its match now.
inline int currentShot = 0;               // The move that is being animated.
inline int levelUpReward = 0;             // Gems.
inline int medalsEarned = 0;
inline int newBagType = 0;
inline std::vector<int> tierPlayersCount;
inline int totalPlayersCount = 0;

// ---- Friends

inline std::optional<FriendsDetails> friendsData;  // Absent until the list has arrived.
inline std::optional<FriendsDetails> suggestedFriendsData;
inline base::Event<> SuggestedFriendsUpdated;
inline std::vector<FriendInfo> pendingFriendRequest;
inline std::vector<UserStatusInfo> availability;
inline std::string friendRequestSentTo;
inline bool friendRequestFromGameEnd = false;  // The next request goes to the opponent instead.
inline std::string addFriendID;                // Whose invite link opened the game.
inline base::Event<const std::vector<FriendInfo>&> ProfileViewedListUpdated;
inline base::Event<const std::vector<std::string>&> PendingSentRequest;
inline std::vector<std::string> pendingSentRequests;  // Ids that this player's friend requests wait on.
// The friends whose removal was asked for and is not yet confirmed, oldest first.
inline std::deque<std::string> friendsBeingRemoved;
// The friends whose gift waits to be claimed, as the server last told, and how many of those came while the
// friends tab was away; the tab's badge counts them with the friend requests not yet seen.
inline std::vector<std::string> giftsReceived;
inline int unseenGiftCount = 0;
inline base::Event<> FriendsBadgeChanged;

// ---- Friendly matches

inline bool isFriendlyMatch = false;
inline bool isChallenger = false;
inline bool isAsyncBotMatch = false;  // A bot stands in for the friend.
inline std::string friendlyChallengerId;
inline std::string challengeKey;
inline std::string challengedPlayerID;
inline int challengedFriendCategory = 0;
inline std::string challengeInitiatedID;  // The challenge that is being answered.
inline std::map<std::string, base::TimePoint> friendLastChallengedTime;

// ---- Daily challenges, achievements and medals

inline std::vector<ChallengeObject> challengesObjectList;
inline std::vector<ChallengeObject> achievementObjectList;
inline std::vector<ChallengeObject> gemUnlockedChallengesList;
inline std::deque<std::string> challengeRefreshQueue;    // Finished challenges whose cards are stale.
inline std::deque<ChallengeObject> challengeNotifQueue;  // Progress to announce during the match.
inline ChallengeButtonState ChallengesButtonState = ChallengeButtonState::FirstStage;
inline int unlockChallengesGemCount = 0;  // The price of more challenges today; 0 when there are none.
inline std::string challengeFinishId;
inline int medalsCount = 0;  // Towards the next season reward.
inline int totalMedalsEarned = 0;
inline std::string rewardBagType;
inline std::string nextRewardBagType;
inline std::string achievementRewardBagType;
inline std::string nextAchievementRewardType;
inline bool openChallengeBag = false;
inline bool achievementBagOpen = false;
inline bool rewardUnlockAnimPlay = false;

// The caption and the fill of the medal bar.
std::string GetSliderMedalText();
float GetSliderFill();

// ---- The season

inline std::optional<SeasonObject> seasonObject;  // Absent until it has arrived.
inline int seasonRewardProgress = 0;              // The highest reward level reached.
inline std::int64_t seasonRefreshTimeLeft = 0;    // When the season ends, in Unix milliseconds.
inline ClaimSeasonRewardObject claimSeasonRewardObject;
inline int seasonRewardBag = 0;  // The bag's look: 3 free track, 4 premium track, else 0.

// ---- Leagues

inline int oldLeagueIndex = 0;
inline int newLeagueIndex = 0;
inline std::vector<std::string> leagueNameList;
inline std::vector<std::string> colorCodeList;

// ---- The spin wheel

inline int spinRewardFinalIndex = 0;
// The prize being claimed, for the analytics of the bag that the claim's reply opens: 1 this spin's, 0 one
// won earlier; and its kind: 0 a bag, 1 coins, 2 gems, 3 an outfit item.
inline int spinRewardState = 0;
inline int firebaseRewardType = 0;
inline bool isSeasonRewardSpin = false;
inline bool IsUpgradedByRewardedAd = false;
inline bool IsFreeRewardSpin = false;
inline bool openSpinBag = false;
// The wheel's prizes in slot order; the coming spin stops at spinRewardFinalIndex.
inline std::vector<SpinObject> spinRewards;

// ---- The login calendar and free rewards

inline std::optional<DailyRewardListAndIndex> dailyRewardOffer;  // Today's, until it is claimed.
inline std::vector<ClaimDailyRewardObject> claimedDailyRewards;  // To hand out, from the last claim.
inline std::optional<FreeRewardObject> freeRewardObject;         // The offer being claimed.

// ---- Leaderboards

inline std::optional<LeaderboardContent> dailyLeaderboard, weeklyLeaderboard;
// The board's prize that the player is collecting: its notification, the rank it was won at and its bag (0 to
// 2).
struct LeaderRewardClaim {
  std::string notificationId;
  int rank = 0;
  int bagType = 0;
};
inline std::optional<LeaderRewardClaim> leaderRewardClaim;

// ---- Bags and the shop

inline CurrentBagOperation bagOperationData;
inline OpenBagData openBagData;  // The bag that the bag-open scene opens next.
inline std::vector<ShopItemList> shopObjectList;
inline ShopTable shopTable;                            // The card shop's, as the server last sent it.
inline std::string cardShopPurchase;                   // The uid of the card shop's card being bought.
inline HomeScreen::BagSlotData CurrentOpenBagContent;  // The home slot that is being opened.
inline std::vector<ShopItem> secondaryDealsShopList;   // Offered to a player who is short of coins or gems.
inline ShopItem currentPurchaseItem;                   // The offer being bought, or the one out of reach.
inline int transactionSuccess = 0;
inline int currentCurrencyUsedType = 0;  // What the player lacked: 3 coins, 4 gems.
inline bool isNotEnoughMoneyTransaction = false;
inline std::string notEnoughMoneyLocation;

// ---- Customisation

inline CustomisationTable customisationTable;
inline int customisationRequestItemType = 0;
inline std::string customisationRequestUID;
inline bool hasBallChanged = false;  // Since the server was last told.
inline bool hasCostumeChanged = false;
inline CustomisationReader customisationReader;
inline std::vector<int> newItemsCount;  // By outfit category.

// ---- The server's flags, from the login reply or the cache

inline int bagSkipTimeInMinutes = 0;
inline bool isPracticeModeAvaliable = false;
inline bool isTierVisible = false;  // When not, the play button goes straight to tier 1.
inline std::uint8_t customisationDataVersion = 0;
inline std::uint8_t shopDataVersion = 0;

}  // namespace DataManager::UIData

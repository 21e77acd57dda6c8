/*
 * Turns request names into messages to the game server and server replies into changes of the
 * shared UIData records. SendRequest picks a branch by name and fills the message from UIData, so
 * the screens must have stored their choices there before they ask. ReceiveResponse picks a
 * handler by the reply's name; the handlers tend to read and check what they need first, then
 * store it, and then tell whichever screen, popup or scene manager exists at that moment. Several
 * claims span two calls through UIData: an offer, a season level or a leaderboard prize stored
 * earlier is read again when its claim goes out or its reply arrives.
 */
#include "net/requests/ui_lobby_request_handler.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "ads_analytics/promotion/date_time_logic.h"
#include "base/text.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/player_prefs_constant.h"
#include "core/records/progression_rewards.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/customise/cards.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/preferences.h"
#include "net/connection/smart_fox_connection.h"
#include "net/requests/envelope.h"
#include "net/requests/friends_handlers.h"
#include "online_match/tiers/tier_data.h"
#include "progression/challenges/challenge_notificaiton.h"
#include "progression/challenges/challenges_animation_manager.h"
#include "progression/challenges/challenges_button.h"
#include "progression/challenges/challenges_manager.h"
#include "progression/daily_login/daily_reward_manager.h"
#include "progression/leaderboard/leaderboard_manager.h"
#include "progression/spin_wheel/spin_wheel_button.h"
#include "social/friends/friend_profile_manager.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/language/current_language.h"
#include "ui/language/language_utils.h"
#include "ui/popups/notification_manager.h"
#include "ui/sound/sound.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

namespace {

// The NOTIFICATION_TYPE value that goes out with GET_NOTIFICATIONS.
constexpr int kLeaderboardRewardNotification = 3;
// Sent as both track and level when a spin pays for no season reward. Being negative, it is also
// no valid index into a reward track.
constexpr int kNoClaim = -1;
// What UIData::seasonRewardBag is set to when the bag of the season's last level is claimed, by
// track.
constexpr int kSeasonBagFree = 3, kSeasonBagPremium = 4;
// Compared with the player's total of matches: with 2 played the calendar is not asked for, with 3
// it is.
constexpr int kMatchesBeforeDailyRewards = 3;

// The least number of days an offer must list to be accepted.
constexpr int kCalendarDays = 7;

// Asks for the calendar at most until the day's reward is known to be taken. With day 4 stored as
// taken, calls on day 4 send nothing and the first call on day 5 sends again. The stored day moves
// only when the server answers ALREADY_CLAIMED, so an accepted offer does not stop further asking.
void GetDailyRewardDetailsRequest() {
  const bool isEnabled = engine::prefs::GetInt(PlayerPrefsConstant::DAILY_REWARD_ENABLED, 1) == 1;
  // The default of -1 lies below day 0, so a device with nothing stored yet passes the day check
  // from its first day.
  const int dayLastTaken = engine::prefs::GetInt(PlayerPrefsConstant::DAILY_REWARD_DAY, -1);
  if (isEnabled && DateTimeLogic::GetDaysFirstOpened() > dayLastTaken &&
      UIData::playerDetails.totalMatchPlayed >= kMatchesBeforeDailyRewards) {
    Envelope::Send(GET_DAILY_REWARD_DETAILS, DAILY_REWARD_OPERATION, GET_DAILY_REWARD_DETAILS);
  }
}

// Acts on the server's verdict: two codes only update the device's settings, and the third goes on
// to read the offer and schedule its popup.
void DailyRewardDetailsResponse(const wire::Object& data) {
  const int number = data.GetInt(DAILY_REWARD_SUCCESS_CODE);
  // The switch below has no default, so a code outside the enum would match no case and run on
  // into the offer as if it were ACCEPTED. The range check has to come before the cast.
  Envelope::RequireInRange(DAILY_REWARD_SUCCESS_CODE, number,
                           static_cast<int>(DailyRewardSuccessCode::ACCEPTED),
                           static_cast<int>(DailyRewardSuccessCode::DAILY_REWARD_COMPLETED));
  switch (static_cast<DailyRewardSuccessCode>(number)) {
    case DailyRewardSuccessCode::DAILY_REWARD_COMPLETED:
      // Never asked again on this device, until an account link starts the calendar over.
      engine::prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_ENABLED, 0);
      return;
    case DailyRewardSuccessCode::ALREADY_CLAIMED:
      // Storing today's day number makes the request's "greater than" test fail until the day
      // count rises.
      engine::prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_DAY, DateTimeLogic::GetDaysFirstOpened());
      return;
    case DailyRewardSuccessCode::ACCEPTED: break;
  }
  // Accepted but without details: there is nothing to show, and an offer stored earlier stays as
  // it is.
  if (data.GetString(DAILY_REWARD_DETAILS).empty()) return;
  auto offer = Envelope::Parse<DailyRewardListAndIndex>(data, DAILY_REWARD_DETAILS);
  // The popup fills its seven cards from the first seven days. Today may lie past them, when the calendar
  // has run its course: then no card is to collect.
  Envelope::RequireInRange("dailyRewardObjectList", std::ssize(offer.dailyRewardObjectList), kCalendarDays);
  // This index is sent back as DAILY_REWARD_INDEX when the reward is claimed.
  Envelope::RequireInRange("index", offer.index, 0, base::bounds::kMostSmallCount);
  // Copied here because the next line moves the offer away. The stored copy is what
  // CLAIM_DAILY_REWARD needs later, and a successful claim clears it.
  UIData::dailyRewardOffer = offer;
  DailyRewardManager::Schedule(std::move(offer));
}

// Nothing of the account stays behind: not its settings, and not the copy of its profile that a slow login
// would start from.
void DeleteAccountResponse() {
  engine::prefs::DeleteAll();
  engine::prefs::Save();
  UserLocalDataUtil::DeleteCachedUser();
  UIData::playerDetails = {};
  UIData::friendsData.reset();
  UIData::pendingFriendRequest.clear();
  UIData::availability.clear();
  // Comes last, so that the loading scene is asked for when the records above are already empty.
  if (const auto& scenes = GameSceneManager::Instance()) scenes->LoadLoadingScene();
}

// Takes the number of players online, in total and by tier. The tier counts are checked and the
// total is read before the tier list is replaced, and the on-screen text is updated after both are
// stored.
void OnlinePlayersResponse(const wire::Object& data) {
  std::vector<int> byTier = data.GetInts(PLAYERS_COUNT_STRING_IN_GAME_PLAY_ZONE);
  for (const int count : byTier)
    base::bounds::RequireSmallCount(PLAYERS_COUNT_STRING_IN_GAME_PLAY_ZONE, count);
  UIData::totalPlayersCount = Envelope::Count(data, PLAYERS_COUNT_IN_UI_ZONE);
  UIData::tierPlayersCount = std::move(byTier);
  if (const auto tiers = engine::Find<TierData>()) tiers->UpdateOnlinePlayersText();
}

// An empty text means no notifications and ends here, before the parser would be given text that
// is not JSON.
void GetNotification(const wire::Object& data) {
  if (data.GetString(GET_NOTIFICATION).empty()) return;
  const auto notifications = Envelope::Parse<std::vector<NotificationClass>>(data, GET_NOTIFICATION);
  NotificationManager::TakeNotifications(notifications);
}

// Replaces the whole profile with the server's when the coins were granted, and announces the new
// balance. A refusal leaves the profile alone but still reaches the transaction handler, which has
// to learn how its request ended.
void FreeCoinsResponse(const wire::Object& data) {
  const bool granted = data.GetBool(SFSCustom::RESULT);
  if (granted) {
    UIData::playerDetails = Envelope::UnpackProfile(data);
    UserLocalDataUtil::UpdateUserDetails();
    UIData::coinChange.SafeInvoke(UIData::playerDetails.currentCoins);
  }
  if (const auto& transactions = TransactionHandler::Instance()) transactions->ProcessFreeCoins(granted);
}

// Ends the purchase of an upgrade. The reply names the item again, so the handler does not depend
// on what UIData::customisationRequestUID holds by now.
void CustomisationHandlerTransaction(const wire::Object& data) {
  const std::string itemId = data.GetString(ITEM_UID);
  const bool upgraded = data.GetBool(SFSCustom::RESULT);
  if (upgraded) {
    // Both balances are read before the player's record is touched. If one cannot be read, the
    // upgrade is not stored without its price.
    const auto currentCoins = Envelope::Count<std::int64_t>(data, CURRENT_COINS);
    const auto totalCoins = Envelope::Count<std::int64_t>(data, TOTAL_COINS);
    UserDetails& player = UIData::playerDetails;
    // The item's type decides which record the reply carries: the balls, or the attributes for
    // anything else. The record is unpacked in full before the assignment, so a bad one leaves the
    // old in place.
    if (TransactionHandler::GetItemType(itemId) == TransactionHandler::kBall) {
      player.ballDetails = Envelope::UnpackSound<BallDetails>(data);
    } else {
      player.userPlayingAttributes = Envelope::UnpackSound<UserPlayingAttributes>(data);
    }
    player.currentCoins = currentCoins;
    player.totalCoins = totalCoins;
    UserLocalDataUtil::UpdateCurrencyAndMatchesForUser();
    // The cards redraw from the new records also when the popup that asked has been closed meanwhile.
    MyAttributesManager::UpgradeEvent.SafeInvoke();
    MySkillsManager::UpgradeEvent.SafeInvoke();
  }
  // Told about refusals as well as successes, and after the records have changed, so it sees the
  // new balance.
  if (const auto& transactions = TransactionHandler::Instance())
    transactions->ProcessItemTransaction(itemId, upgraded);
}

// Sends the ball and the outfit that the player chose on the customise pages, each only when it changed, and
// keeps the profile that says so.
void UpdateUserDetails() {
  CustomisationReader& reader = UIData::customisationReader;
  UserDetails& player = UIData::playerDetails;
  // Encoded once because either message below may go out without the other, and each must carry
  // the list of items not yet looked at.
  const std::string unexplored = base::Encode(player.unexploredAssetList);
  bool sent = false;
  // Reads the flag and clears it in one step, so calling this again without a new choice does not
  // send the ball twice. With no difference to report, the id goes out as an empty string.
  if (std::exchange(UIData::hasBallChanged, false)) {
    Envelope::Send(UPDATE_DATA, USER_OPERATION, UPDATE_USER_SELECTED_BALL_DATA,
                   {{SELECTED_BALL_ID, reader.GetBallDiff().value_or("")},
                    {UPDATE_UNEXPLORED_ASSET, unexplored},
                    {HAS_BALL_CHANGED, true}});
    sent = true;
  }
  // Items that were only looked at go with the outfit, or their marks would come back with the next login.
  if (std::exchange(UIData::hasCostumeChanged, false) || reader.HasUnexploredShrunk()) {
    UIData::Set_PStrikerModelProperties();
    // Filled by GetCustomisationDiff while the message is being built; the condition runs before
    // the encoding beside it. When the reader finds no difference, an empty string is sent in
    // place of a list, for instance when only the unexplored items have shrunk.
    std::vector<SelectedCostumeInfo> changed;
    Envelope::Send(
        UPDATE_DATA, USER_OPERATION, UPDATE_USER_SELECTED_COSTUME_INFO,
        {{SELECTED_COSTUME_INFO, reader.GetCustomisationDiff(changed) ? base::Encode(changed) : ""},
         {UPDATE_UNEXPLORED_ASSET, unexplored},
         {HAS_COSTUME_TRIED, true},
         {SELECTED_KIT, player.selectedKitType}});
    sent = true;
  }
  // With neither message sent, the reader's snapshot and the stored profile are left untouched.
  if (sent) {
    // The next page's snapshot starts from what the server now holds.
    reader.SetDetails();
    UserLocalDataUtil::UpdateUserDetails();
  }
}

// Reports a newly gained costume once. The pending entry is cleared before the message goes out,
// so a second call finds none and sends nothing.
void AddNewCostumeInfo() {
  CustomisationReader& reader = UIData::customisationReader;
  const auto costume = reader.GetNewCostumeInfo();
  if (!costume) return;
  reader.ResetNewCostumeInfo();
  Envelope::Send(UPDATE_DATA, USER_OPERATION, NEW_COSTUME_ADDED,
                 {{NEW_COSTUME_INFO, base::Encode(*costume)}});
}

// Works like AddNewCostumeInfo, except that the pending ball is put in the message as it is,
// without JSON encoding.
void AddNewBallInfo() {
  CustomisationReader& reader = UIData::customisationReader;
  const auto ball = reader.GetNewBallInfo();
  if (!ball) return;
  reader.ResetNewBallInfo();
  Envelope::Send(UPDATE_DATA, USER_OPERATION, NEW_BALL_ADDED, {{NEW_BALL_INFO, *ball}});
}

// Passes the inventory straight to the consumable manager. With no manager present the reply is
// dropped, not kept for later, so the inventory must be asked for again once there is one.
void SetInventoryData(const wire::Object& data) {
  const std::string text = data.GetString(INVENTORY_LIST);
  if (text.empty() || !ConsumableManager::Instance) return;
  ConsumableManager::Instance->SetData(Envelope::Parse<std::vector<ConsumableObject>>(data, INVENTORY_LIST));
}

// ---- The wheel

// The wheel as the server drew it. A prize of a kind this game does not know is left off the wheel, and the
// stopping slot follows the prizes that stay; a wheel whose own prize is left off is no wheel.
// `beforeOpening` runs once the reply has been read and stored, just before the wheel opens.
void ProcessSpinData(const wire::Object& data, const std::function<void()>& beforeOpening = {}) {
  // The reply holds two parallel lists: the entry at position i of the type list tells how to read
  // the prize at the same position.
  const base::Json prizes = base::ParseJson(data.GetString(SPIN_OBJECT_LIST));
  const auto types = base::FromJson<std::vector<int>>(base::ParseJson(data.GetString(SPIN_TYPE_LIST)));
  const int drawn = data.GetInt(REWARD_INDEX);
  // Each type needs a prize at its position, or the loop would index past the end of the list.
  // Surplus prizes are ignored.
  if (!prizes.is_array() || prizes.size() < types.size()) throw wire::Error("the wheel lacks prizes");
  std::vector<SpinObject> wheel;
  // Stays empty until the drawn slot is met, which lets the check after the loop tell "not found"
  // from slot 0.
  std::optional<int> stop;
  for (std::size_t i = 0; i < types.size(); ++i) {
    // The stop is the number of prizes kept so far. With three types of which the second is
    // unknown and slot 2 drawn, one prize has been kept when i is 2, so the wheel stops at 1.
    // cmp_equal compares by value across signedness, so a drawn slot of -1 matches nothing.
    if (std::cmp_equal(i, drawn)) stop = static_cast<int>(wheel.size());
    switch (static_cast<SpinRewardType>(types[i])) {
      case SpinRewardType::Currency: {
        const auto prize = base::FromJson<CurrencyReward>(prizes[i]);
        // A rewarded ad multiplies the prize before it joins the balance.
        Envelope::RequireInRange("amount", prize.amount, 0, base::bounds::kMostPrize);
        wheel.emplace_back(prize);
        break;
      }
      case SpinRewardType::Bag: wheel.emplace_back(base::FromJson<BagReward>(prizes[i])); break;
      case SpinRewardType::VirtualItem: wheel.emplace_back(base::FromJson<ItemReward>(prizes[i])); break;
      default:
        // The prize is skipped and the loop goes on. If it was the drawn one, the stop set above
        // must be withdrawn, since it would point at the next prize that is kept.
        base::log::Error("invalid type received");
        if (std::cmp_equal(i, drawn)) stop.reset();
    }
  }
  // Reached when the drawn prize was left off and also when the drawn slot lies outside the list,
  // such as 5 with five types. Nothing has been stored yet, so an earlier wheel stays as it was.
  if (!stop) throw wire::Error(fmt::format("the wheel has no prize at slot {}", drawn));
  UIData::spinRewards = std::move(wheel);
  UIData::spinRewardFinalIndex = *stop;
  // Runs after every step that can reject the reply, so a caller's hook takes effect only for a
  // wheel that was accepted.
  if (beforeOpening) beforeOpening();
  // Only at home: the button is there while its screen is.
  if (const auto& button = SpinWheelButton::Instance) button->OpenSpinWheelPanel();
}

void SpinWheelRewardsResponse(const wire::Object& data) { ProcessSpinData(data); }

// The flags of the coming spin, and the season level that it pays for.
wire::Object SpinKeys() {
  const ClaimSeasonRewardObject& claim = UIData::claimSeasonRewardObject;
  const bool forSeason = UIData::isSeasonRewardSpin;
  // A spin that is not for the season sends kNoClaim for both track and level, whatever an earlier
  // season claim has left in the claim object.
  return {{IS_SEASON_REWARD_SPIN, forSeason},
          {IS_FREE_REWARD_SPIN, UIData::IsFreeRewardSpin},
          {SEASON_CLAIM_TYPE, forSeason ? static_cast<int>(claim.rewardPremiumType) : kNoClaim},
          {SEASON_CLAIM_LEVEL, forSeason ? claim.rewardLevel : kNoClaim}};
}

// A season reward taken, on the device's copy of the season.
void MarkSeasonRewardClaimed(bool isPremium, int level) {
  // Level is a zero-based index into the chosen track. With 30 levels, 0 to 29 are marked; -1, 30
  // or a missing season change nothing.
  if (!UIData::seasonObject) return;
  auto& track = isPremium ? UIData::seasonObject->premiumRewards : UIData::seasonObject->seasonRewards;
  if (level >= 0 && level < std::ssize(track)) track[level].rewardClaimed = true;
}

// Tells the server that the spin has begun. ReceiveResponse has no branch for this name, so a
// season spin marks its level as claimed here, right after sending, and does not wait for an
// answer.
void SpinCompletedRequest() {
  Envelope::Send(SPIN_INITIATED, SPIN_WHEEL_MODULE, SPIN_INITIATED, SpinKeys());
  if (!UIData::isSeasonRewardSpin) return;
  const ClaimSeasonRewardObject& claim = UIData::claimSeasonRewardObject;
  MarkSeasonRewardClaimed(claim.rewardPremiumType == SeasonRewardPremiumType::PREMIUM_REWARD,
                          claim.rewardLevel);
}

std::vector<CardDetailsContent> ParseCards(const wire::Object& data, std::string_view key) {
  return Envelope::Parse<std::vector<CardDetailsContent>>(data, key);
}

// The cards and the type of a bag that a claim brings; none when the reply carries no cards.
struct ClaimedBag {
  std::vector<CardDetailsContent> cards;
  int type = 0;
};

// Tells two cases apart: a reply without cards is valid and gives nullopt, while cards with an
// unknown bag type are an error. The text in `what` serves only to word that error. Callers run
// this before they store the new profile.
std::optional<ClaimedBag> ReadClaimedBag(const wire::Object& data, std::string_view what) {
  if (data.GetString(CLAIMED_REWARD).empty()) return std::nullopt;
  ClaimedBag bag{ParseCards(data, CLAIMED_REWARD)};
  const auto type = OpenBagData::GetBagType(data.GetString(BAG_TYPE_FOR_REWARDS));
  if (!type) throw wire::Error(fmt::format("the {} bag is of no known type", what));
  bag.type = *type;
  return bag;
}

// Hands a won bag to the bag-open scene.
void OpenBag(std::vector<CardDetailsContent> cards, OpenBagData::BagSource source, int bagType) {
  // The bag has to be in place before the scene is loaded, as the scene gets no arguments.
  UIData::openBagData.SetOpenBagData(std::move(cards), source, bagType);
  if (const auto scenes = GameSceneManager::Instance()) scenes->LoadBagOpenScene();
}

// Ends a spin. The next spin time, the cards and the profile are all read first; from there on the
// records change, the wheel's button refreshes and a won bag opens.
void SpinRewardClaimResponse(const wire::Object& data) {
  const std::int64_t nextSpin = Envelope::UnixMilliseconds(data, NEXT_SPIN_TIME);
  const bool wonBag = !data.GetString(SPIN_BAG_CARD_LIST).empty();
  std::vector<CardDetailsContent> cards;
  if (wonBag) cards = ParseCards(data, SPIN_BAG_CARD_LIST);
  std::optional<UserDetails> profile;
  // The profile is optional in this reply. Without one the current profile stays and only its spin
  // timer changes.
  if (data.Contains(SFSCustom::JSON)) profile = Envelope::UnpackProfile(data);

  if (profile) UIData::playerDetails = std::move(*profile);
  // Must follow the profile's replacement, which would otherwise overwrite the timer with the
  // value the profile brought.
  UIData::playerDetails.timerForSpinList = nextSpin;
  UserLocalDataUtil::UpdateUserDetails();
  if (const auto& button = SpinWheelButton::Instance) button->Refresh();
  if (wonBag) {
    UIData::openSpinBag = true;
    // The event needs the cards, so it is logged before they are moved into the bag data below.
    FirebaseUtilsUI::HomeScreenEvents::ClaimRewardButtonClicked(UIData::spinRewardState,
                                                                UIData::firebaseRewardType, "bag", cards);
    // Hands over the cards alone; unlike OpenBag, it passes no source and no bag type.
    UIData::openBagData.SetBagCards(std::move(cards));
    if (const auto scenes = GameSceneManager::Instance()) scenes->LoadBagOpenScene();
  }
}

// ---- The season

// One toast for all the cards of a reward.
void ShowConsumablesGiven(const std::vector<ConsumableObject>& given) {
  int count = 0;
  for (const ConsumableObject& cards : given) {
    // The id must be a valid index into the consumable list, and the cap on the count keeps the
    // sum below modest.
    Envelope::RequireInRange("consumableCount", cards.consumableCount, 0, 1000);
    Envelope::RequireInRange("consumableId", cards.consumableId, 0,
                             std::ssize(NonRetina::consumableList) - 1);
    // Two cards of one kind and three of another show as one toast with a count of 5.
    count += cards.consumableCount;
  }
  // Tested after the loop, so a bad reward is rejected whether or not there is a manager to show
  // it.
  if (!NotificationManager::Instance) return;
  NotificationManager::Instance->ShowItemNotification(
      {.ItemName = LanguageUtils::GetLocaleString("Special_Cards"),
       .ItemSprite = engine::Picture::Load(NonRetina::specialCardIcon),
       .ItemCount = count});
}

// Applies a claimed season reward according to its type. An unknown type reaches the default
// branch, which logs it and changes nothing.
void ClaimSeasonRewardResponse(const wire::Object& data) {
  const int type = data.GetInt(SEASON_REWARD_TYPE);
  UserDetails& player = UIData::playerDetails;
  switch (static_cast<SeasonRewardType>(type)) {
    // Nothing in the reply is used for coins and gems.
    case SeasonRewardType::COINS:
    case SeasonRewardType::GEMS: return;
    case SeasonRewardType::BAG: {
      // The profile, the bag, the level and the track are all read before the player's profile is
      // replaced, so an unreadable bag does not leave the claim half applied.
      UserDetails profile = Envelope::UnpackProfile(data);
      std::optional<ClaimedBag> bag = ReadClaimedBag(data, "season's");
      const int level = data.GetInt(SEASON_CLAIM_LEVEL);
      const int track = data.GetInt(SEASON_CLAIM_TYPE);
      player = std::move(profile);
      UserLocalDataUtil::UpdateUserDetails();
      // Without cards the new profile is still kept, but there is no bag to open.
      if (!bag) return;
      // True for the last level: with 30 levels that is level 29. The length of the free track is
      // used for both tracks, and the track number then picks the constant, 0 for free and
      // anything else for premium.
      if (UIData::seasonObject && level == std::ssize(UIData::seasonObject->seasonRewards) - 1) {
        UIData::seasonRewardBag = track != 0 ? kSeasonBagPremium : kSeasonBagFree;
      }
      return OpenBag(std::move(bag->cards), OpenBagData::BagSource::SEASON_BAG, bag->type);
    }
    case SeasonRewardType::SPIN:
      // The wheel takes the season screen's place, as it takes home's. The level is taken from here on: the
      // server holds it claimed, and keeps the wheel for the player should he leave it unturned.
      return ProcessSpinData(data, [&data] {
        // The lambda may hold the reply by reference because ProcessSpinData calls it before
        // returning. When either key is absent no level is marked, but the season screen still
        // closes and the wheel still opens.
        if (data.Contains(SEASON_CLAIM_TYPE) && data.Contains(SEASON_CLAIM_LEVEL))
          MarkSeasonRewardClaimed(data.GetInt(SEASON_CLAIM_TYPE) != 0, data.GetInt(SEASON_CLAIM_LEVEL));
        if (const auto& screen = ChallengesManager::Instance) screen->DestroyThis();
      });
    case SeasonRewardType::ATTRIBUTE:
      // Replaces all of the attributes at once. A reply that fails to parse leaves the old ones,
      // as the assignment comes after the parsing.
      player.userPlayingAttributes = Envelope::ParseSound<UserPlayingAttributes>(data, CLAIMED_REWARD);
      return;
    case SeasonRewardType::BALL:
      player.ballDetails = Envelope::ParseSound<BallDetails>(data, CLAIMED_REWARD);
      return;
    case SeasonRewardType::BOOSTER:
    case SeasonRewardType::SPECIAL_SHOT:
    case SeasonRewardType::SPECIAL_EFFECT:
    case SeasonRewardType::SPECIAL_CARDS:
      return ShowConsumablesGiven(Envelope::Parse<std::vector<ConsumableObject>>(data, CLAIMED_REWARD));
    default: base::log::Warning("Invalid reward type: {}", type);
  }
}

// Installs the season that follows the one just ended. The season and its end time are both
// checked before any of the shared fields change, so the home button cannot sum up a new season
// with an old end.
void SeasonEndedResponse(const wire::Object& data) {
  auto season = Envelope::Parse<SeasonObject>(data, SEASON_DETAILS_OBJECT);
  Envelope::RequireSoundSeason(season);
  const std::int64_t end = Envelope::UnixMilliseconds(data, REMAINING_TIME_IN_SEASON);
  // Read before the next line moves the season away.
  UIData::seasonRewardProgress = season.currentLevel;
  UIData::seasonObject = std::move(season);
  // Holds a moment in Unix milliseconds, the season's end, though its name speaks of time left.
  UIData::seasonRefreshTimeLeft = end;
  // The home button sums up the new season, and sets its notification times by its end.
  if (const auto button = ChallengesButton::Instance) button->Refresh();
}

// ---- The calendar and free rewards

void ClaimDailyRewardResponse(const wire::Object& data) {
  // The whole list is checked before any of it is stored or handed on, so one bad reward rejects
  // the claim as a whole. The rewards keep their text form, and the calendar reads it again later.
  auto claimed = Envelope::Parse<std::vector<ClaimDailyRewardObject>>(data, CLAIMED_DAILY_REWARD_DETAILS);
  // A day pays coins, gems, a bag or cards; the calendar shows nothing else.
  for (const ClaimDailyRewardObject& reward : claimed) {
    Envelope::RequireInRange("rewardType", static_cast<int>(reward.rewardType),
                             static_cast<int>(DailyRewardType::COINS),
                             static_cast<int>(DailyRewardType::CONSUMABLES));
    // Coins and gems come as a number in text, which the calendar adds to the purse.
    if (reward.rewardType == DailyRewardType::COINS || reward.rewardType == DailyRewardType::GEMS) {
      // The amount stays text in the reward; this parse only proves that it reads as a number.
      // Coins and gems are then held to different limits, the gems to the smaller one.
      const auto amount = base::ParseNumber<std::int64_t>(reward.claimedReward);
      if (!amount)
        throw wire::Error(fmt::format("the claimed amount \"{}\" is no number", reward.claimedReward));
      if (reward.rewardType == DailyRewardType::COINS)
        base::bounds::RequireCount("claimedReward", *amount);
      else
        base::bounds::RequireSmallCount("claimedReward", *amount);
    } else if (reward.rewardType == DailyRewardType::CONSUMABLES) {
      // Cards come as a list in text, whose counts the calendar adds up.
      for (const ConsumableObject& cards :
           base::FromJson<std::vector<ConsumableObject>>(base::ParseJson(reward.claimedReward)))
        Envelope::RequireInRange("consumableCount", cards.consumableCount, 0, 1000);
    } else if (reward.rewardType == DailyRewardType::BAG) {
      // A bag comes with its cards and the whole new profile, which replaces the player's: both must read,
      // or the coins of the same claim would be paid and the bag lost halfway.
      base::FromJson<std::vector<CardDetailsContent>>(base::ParseJson(reward.claimedReward));
      // A trial read whose result is thrown away: what counts is that it fails here and not later
      // in the calendar.
      Envelope::RequireSoundProfile(base::FromJson<UserDetails>(base::ParseJson(reward.userObject)));
      // This lookup reports an unknown type as a negative number, unlike OpenBagData::GetBagType,
      // which returns an empty optional.
      if (UIData::GetBagType(reward.bagType) < 0)
        throw wire::Error(fmt::format("the claimed bag \"{}\" is of no known type", reward.bagType));
    }
  }
  // A claim that brought rewards uses up the offer, so another CLAIM_DAILY_REWARD sends nothing
  // until a new offer arrives. An empty list keeps the offer, and the claim can be sent again.
  if (!claimed.empty()) {
    UIData::claimedDailyRewards = claimed;
    UIData::dailyRewardOffer.reset();
  }
  // Called for an empty list too, so the calendar hears of every reply that passes the checks. The
  // list can be moved because a copy was stored above.
  if (const auto& calendar = DailyRewardManager::Instance) calendar->ClaimResponse(std::move(claimed));
}

// Bag types are tried first through BagConstants, then the wheel. Coins and gems need no work
// here, and any other type is only logged.
void ClaimFreeRewardResponse(const wire::Object& data) {
  const int type = data.GetInt(FREE_REWARD_TYPE);
  const auto reward = static_cast<PopUpRewardTypeEnum>(type);
  if (const auto bag = BagConstants::GetBagType(reward)) {
    // Same order as for a season bag: profile and bag are both read before the profile is
    // replaced. A reply without cards still updates the profile.
    UserDetails profile = Envelope::UnpackProfile(data);
    std::optional<ClaimedBag> claimed = ReadClaimedBag(data, "free");
    UIData::playerDetails = std::move(profile);
    UserLocalDataUtil::UpdateUserDetails();
    if (claimed) OpenBag(std::move(claimed->cards), OpenBagData::BagSource::FREE_REWARDS, claimed->type);
  } else if (reward == PopUpRewardTypeEnum::SPIN_WHEEL) {
    ProcessSpinData(data);
  } else if (reward != PopUpRewardTypeEnum::COINS && reward != PopUpRewardTypeEnum::GEMS) {
    base::log::Warning("Invalid reward type: {}", type);
  }
}

void ClaimFreeRewardRequest() {
  // The claim sends the whole stored reward back as JSON, so without one there is nothing to
  // claim.
  if (!UIData::freeRewardObject) return;
  Envelope::Send(CLAIM_FREE_REWARD, DAILY_REWARD_OPERATION, CLAIM_FREE_REWARD,
                 {{FREE_REWARD_OBJECT, base::Encode(*UIData::freeRewardObject)}});
}

// ---- Leaderboards

// The shown player travels as "user_id", so the sender goes as the viewer.
void SendLeaderboardProfileRequest() {
  const auto& popup = Leaderboard::LeaderboardProfileManager::Instance;
  // The id of the player to show comes from the popup itself, so the request makes sense only
  // while the popup exists.
  if (!popup) return;
  SmartFoxConnection::Send(
      GET_LEADER_PROFILE,
      Envelope::Addressed(LEADER_BOARD_OPERATION_MODULE, GET_LEADER_PROFILE,
                          {{VIEWER_ID, UIData::user_id}, {USER_ID, popup->GetProfileUserID()}}));
}

void ReceivedLeaderboardProfileData(const wire::Object& data) {
  base::log::Info("Received Response for User Profile");
  ReceiveProfileCard(data, Leaderboard::LeaderboardProfileManager::Instance.Get());
}

// Both boards arrive in the same layout; `board` is the reply's name and decides only where the
// content is stored. Rows and totals are checked on a local copy, so a bad list leaves the stored
// board as it was.
void ReceivedLeaderBoardList(const wire::Object& data, std::string_view board) {
  LeaderboardContent content{.Top100 = Envelope::Unpack<std::vector<LeaderDetails>>(data, COMMON_LEADERS)};
  for (const LeaderDetails& row : content.Top100) {
    // Ranks count from 1, so a rank of 0 is rejected.
    base::bounds::Require("rank", row.rank, 1, base::bounds::kMostCount);
    base::bounds::RequireCount("numCoins", row.numCoins);
    // Pairs each number with its field's name, so that a failed check can say which one was out of
    // range.
    for (const auto& [what, number] :
         {std::pair{"xp", row.xp}, {"weeklyXp", row.weeklyXp}, {"level", row.level}})
      base::bounds::RequireSmallCount(what, number);
  }
  // The board numbers the rows around the player's own from his rank, and counts the players beyond them.
  content.UserRank = data.GetLong(USER_RANK);
  base::bounds::Require(USER_RANK, content.UserRank, 1, base::bounds::kMostCount);
  content.NumberOfPlayers = Envelope::Count<std::int64_t>(data, TOTAL_PLAYERS);
  // The countdown adds the time left to the clock.
  content.TimeDifference = Envelope::Seconds(data, LEADERBOARD_RESET_TIME);
  content.UserCurrentXP = Envelope::Count(data, LEADER_USER_XP);
  // Any name other than the weekly one stores to the daily board.
  auto& stored = board == GET_WEEKLY_LEADER_BOARD_LIST ? UIData::weeklyLeaderboard : UIData::dailyLeaderboard;
  stored = std::move(content);
  // Shows the stored board, because the local content has been moved from. The assignment just
  // above guarantees that it holds a value.
  if (const auto screen = Leaderboard::LeaderboardManager::Instance) screen->ReceiveData(*stored);
}

void SendClaimLeaderReward() {
  const auto& claim = UIData::leaderRewardClaim;
  // The claim is identified by its notification id, so without one nothing is sent. The claim
  // stays stored after sending, as GetClaimLeader still needs its bag type.
  if (!claim || claim->notificationId.empty()) return;
  Envelope::Send(CLAIM_LEADER_REWARD, LEADER_BOARD_OPERATION_MODULE, CLAIM_LEADER_REWARD,
                 {{REWARD_LEADERBOARD, claim->notificationId}, {USER_RANK, claim->rank}});
}

void GetClaimLeader(const wire::Object& data) {
  // A reply without cards ends here and leaves both the pending claim and the profile untouched.
  if (data.GetString(CARD_DETAILS).empty()) return;
  auto cards = ParseCards(data, CARD_DETAILS);
  UserDetails profile = Envelope::UnpackProfile(data);
  // The prize's bag, whatever was handed over between the tap and this reply.
  const int bagType =
      UIData::leaderRewardClaim ? UIData::leaderRewardClaim->bagType : UIData::openBagData.BagType;
  // Cleared only after the bag type has been taken from it. The type must also be read before the
  // next line, which overwrites the open bag data that serves as the fallback.
  UIData::leaderRewardClaim.reset();
  UIData::openBagData.SetOpenBagData(std::move(cards), OpenBagData::BagSource::LEADERBOARD_REWARD, bagType);
  UIData::playerDetails = std::move(profile);
  UserLocalDataUtil::UpdateUserDetails();
  if (const auto scenes = GameSceneManager::Instance()) scenes->LoadBagOpenScene();
}

// Updates the progress of known challenges and shows each updated one at home. News of an id that
// is not in the list is ignored.
void NotifyMyChallenges(const wire::Object& data) {
  for (const auto& news :
       Envelope::Parse<std::vector<ChallengeNotified>>(data, TO_BE_NOTIFIED_CHALLENGE_LIST)) {
    for (ChallengeObject& challenge : UIData::challengesObjectList) {
      if (challenge.challengeId != news.challengeId) continue;
      // Keeps progress between 0 and the number of parts: 7 reported of 5 becomes 5, and -1
      // becomes 0. The inner max is needed because std::clamp requires its upper bound not to lie
      // below the lower, which a negative total would break.
      challenge.partCompleted = std::clamp(news.partCompleted, 0, std::max(challenge.totalParts, 0));
      ChallengeNotificaiton::ShowAtHome(challenge);
    }
  }
}

void ClaimedRewardsForChallenge(const wire::Object& data) {
  const int gems = data.GetInt(GEMS_CLAIMED);
  // The gems that still fit into an int, worked out in 64 bits so that the subtraction itself
  // cannot overflow. With 2,147,483,600 gems held the room is 47, and a reward of 50 is rejected.
  const std::int64_t room = std::int64_t{std::numeric_limits<int>::max()} - UIData::playerDetails.cash;
  Envelope::RequireInRange(GEMS_CLAIMED, gems, 0, room);
  // Read before the gems are added, so that a reply with a bad price adds none.
  UIData::unlockChallengesGemCount = Envelope::Count(data, GEM_FOR_NEW_CHALLENGES);
  UIData::AddGems(gems);
  if (const auto animations = ChallengesAnimationManager::Instance) animations->ClaimRewardResponseRecieved();
  if (const auto button = ChallengesButton::Instance) button->Refresh();
  if (TopPanel::instance) Sound::Play(AudioConstants::GEM_SHORT);
}

void GetNewChallengesByGem(const wire::Object& data) {
  auto challenges = Envelope::Parse<std::vector<ChallengeObject>>(data, DAILY_CHALLENGES_FOR_TODAY);
  Envelope::RequireSoundChallenges(challenges);
  // Challenges without parts are dropped instead of rejecting the reply: totals of 3, 0 and 5
  // leave two challenges.
  std::erase_if(challenges, [](const ChallengeObject& challenge) { return challenge.totalParts <= 0; });
  // Stored before the animation is started, so the new list is in place when it runs.
  UIData::gemUnlockedChallengesList = std::move(challenges);
  if (const auto animations = ChallengesAnimationManager::Instance)
    animations->UnlockChallengesWithGemAnimation();
}

// The bag opened now is of the type announced before; the reply names the next one.
void ClaimedBagDetails(const wire::Object& data) {
  const std::string nextBagType = data.GetString(BAG_TYPE_FOR_REWARDS);
  const int medals = Envelope::Count(data, CURRENT_MEDALS_COUNT);
  UserDetails profile = Envelope::UnpackProfile(data);
  auto cards = ParseCards(data, CARD_DETAILS_FOR_CHALLENGE);
  // An announced type that is not recognised falls back to 0 and does not fail the claim, in
  // contrast to ReadClaimedBag.
  const int bagType = OpenBagData::GetBagType(UIData::rewardBagType).value_or(0);

  // The next type goes into a field of its own; rewardBagType, which describes the bag being
  // opened, is not changed here.
  UIData::nextRewardBagType = nextBagType;
  UIData::medalsCount = medals;
  UIData::playerDetails = std::move(profile);
  UserLocalDataUtil::UpdateUserDetails();
  UIData::openChallengeBag = true;
  OpenBag(std::move(cards), OpenBagData::BagSource::CHALLENGE_BAG, bagType);
}

}  // namespace

// Sends the message that belongs to a name. Some branches send nothing when what they need is not
// in UIData, and a name without a branch is ignored silently, so a new request needs a branch here
// and, if its answer matters, one in ReceiveResponse.
void UILobbyRequestHandler::SendRequest(std::string_view request) {
  UserDetails& player = UIData::playerDetails;
  if (request == DELETE_PROFILE) {
    Envelope::Send(request, USER_OPERATION, request);
  } else if (request == ONLINE_PLAYERS_COUNT) {
    // Goes out as a bare name, without the envelope that the other branches use.
    SmartFoxConnection::Send(request);
  } else if (request == GET_NOTIFICATIONS) {
    Envelope::Send(request, GET_NOTIFICATION_MODULE, request,
                   {{NOTIFICATION_TYPE, kLeaderboardRewardNotification}});
  } else if (request == UPDATE_CAREER_MODE_LEVEL) {
    Envelope::Send(request, USER_OPERATION, request,
                   {{CAREER_MODE_LEVEL, player.careerModeLevel},
                    {CAREER_MODE_REAL_LEVEL_INDEX, player.careerModeRealLevelIndex}});
  } else if (request == GET_FREE_COINS) {
    // Sent under CARD_DETAILS, with the request's own name as the last argument; the reply is
    // matched by GET_FREE_COINS.
    Envelope::Send(CARD_DETAILS, SHOP_OPERATION, request);
  } else if (request == COINS_DELTA_CHANGE_UPDATE) {
    // Despite the name, the full balances are sent and not the difference, so the player's record
    // must already hold the new amounts.
    Envelope::Send(request, USER_OPERATION, request,
                   {{CURRENT_COINS_NEW, player.currentCoins}, {TOTAL_COINS_NEW, player.totalCoins}});
  } else if (request == CUSTOMISATION_TRANSACTION) {
    // The item's type and id must have been stored in UIData before this request is made.
    Envelope::Send(
        TRANSACTION_OBJECT, CUSTOMISATION_TABLE_OPERATION, request,
        {{ITEM_TYPE, UIData::customisationRequestItemType}, {ITEM_UID, UIData::customisationRequestUID}});
  } else if (request == COUNTRY_NAME_UPDATE) {
    Envelope::Send(request, USER_OPERATION, request,
                   {{COUNTRY_NAME, player.country},
                    {COUNTRY_CODE, player.countryCode},
                    {CITY, player.city},
                    {CONTINENT, player.continent}});
  } else if (request == PROFILE_IMAGE_UPDATE) {
    // The image is named after the player's own id. The local record changes at once, without
    // waiting for the reply.
    player.profileImage = UIData::user_id;
    Envelope::Send(request, USER_OPERATION, request, {{UPDATE_PROFILE_IMAGE, UIData::user_id}});
  } else if (request == CLAIM_REWARDS_FOR_CHALLENGE) {
    Envelope::Send(request, DAILY_CHALLENGE_MODULE, request,
                   {{DAILY_CHALLENGE_ID, UIData::challengeFinishId}});
  } else if (request == BAG_OPEN_ON_COLLECT_MEDALS) {
    Envelope::Send(request, DAILY_CHALLENGE_MODULE, request);
  } else if (request == GET_DAILY_REWARD_DETAILS) {
    GetDailyRewardDetailsRequest();
  } else if (request == UPDATE_USER_DETAILS) {
    UpdateUserDetails();
  } else if (request == NEW_COSTUME_ADDED) {
    AddNewCostumeInfo();
  } else if (request == NEW_BALL_ADDED) {
    AddNewBallInfo();
  } else if (request == GET_INVENTORY) {
    Envelope::Send(request, CONSUMABLE_OPERATION, request);
  } else if (request == GET_NEW_CHALLENGES_BY_GEM) {
    Envelope::Send(request, DAILY_CHALLENGE_MODULE, request, {{LANGUAGE_CODE, CurrentLanguage::GetCode()}});
  } else if (request == GET_SPIN_LIST) {
    Envelope::Send(request, SPIN_WHEEL_MODULE, request);
  } else if (request == SPIN_INITIATED) {
    SpinCompletedRequest();
  } else if (request == CLAIM_SPIN_REWARD) {
    // The flags are read at the moment of claiming, so they must still describe the spin that was
    // made.
    Envelope::Send(request, SPIN_WHEEL_MODULE, request,
                   {{IS_SEASON_REWARD_SPIN, UIData::isSeasonRewardSpin},
                    {IS_FREE_REWARD_SPIN, UIData::IsFreeRewardSpin},
                    {IS_UPGRADED_BY_REWARDED_AD, UIData::IsUpgradedByRewardedAd}});
  } else if (request == CLAIM_SEASON_REWARD) {
    // Track, level and the state of the ad come from the stored claim, which must be filled in
    // before this request. The same object supplies SpinKeys.
    const ClaimSeasonRewardObject& claim = UIData::claimSeasonRewardObject;
    Envelope::Send(request, SEASON_OPERATION, request,
                   {{SEASON_CLAIM_TYPE, static_cast<int>(claim.rewardPremiumType)},
                    {SEASON_CLAIM_LEVEL, claim.rewardLevel},
                    {IS_REWARD_AD_SEEN_FOR_PREMIUM, claim.isRewardedAdSeenForPremium}});
  } else if (request == REMOVE_PREVIOUS_SEASON_DETAILS) {
    Envelope::Send(request, SEASON_OPERATION, request);
  } else if (request == CLAIM_DAILY_REWARD) {
    // Without a stored offer there is no index to claim, and the request is dropped.
    if (UIData::dailyRewardOffer) {
      Envelope::Send(request, DAILY_REWARD_OPERATION, request,
                     {{DAILY_REWARD_INDEX, UIData::dailyRewardOffer->index}});
    }
  } else if (request == CLAIM_FREE_REWARD) {
    ClaimFreeRewardRequest();
  } else if (request == GET_DAILY_LEADER_BOARD_LIST || request == GET_WEEKLY_LEADER_BOARD_LIST) {
    // Both boards go out under the daily one's name.
    Envelope::Send(GET_DAILY_LEADER_BOARD_LIST, LEADER_BOARD_OPERATION_MODULE, request);
  } else if (request == CLAIM_LEADER_REWARD) {
    SendClaimLeaderReward();
  } else if (request == GET_LEADER_PROFILE) {
    SendLeaderboardProfileRequest();
  }
}

// Passes a reply to the handler for its name and ignores names without a branch. Nothing is caught
// here, so an error thrown while a reply is read passes on to the caller.
void UILobbyRequestHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response == DELETE_PROFILE) {
    DeleteAccountResponse();
  } else if (response == ONLINE_PLAYERS_COUNT) {
    OnlinePlayersResponse(data);
  } else if (response == GET_NOTIFICATIONS) {
    GetNotification(data);
  } else if (response == UPDATE_CAREER_MODE_LEVEL) {
    // The level was already in the player's record when it was sent, so the acknowledgement is
    // only logged.
    base::log::Debug("The practice level was stored: {}", data.GetInt(ACK_MESSAGE));
  } else if (response == GET_FREE_COINS) {
    FreeCoinsResponse(data);
  } else if (response == CUSTOMISATION_TRANSACTION) {
    CustomisationHandlerTransaction(data);
  } else if (response == PROFILE_IMAGE_UPDATE) {
    // The arrival of the reply is itself the confirmation; its content is not read.
    engine::prefs::SetInt(PlayerPrefsConstant::UploadedImageS3, 1);
  } else if (response == NOTIFY_DAILY_CHALLENGES) {
    // SendRequest has no branch for this name: the news does not answer a request made here.
    NotifyMyChallenges(data);
  } else if (response == CLAIM_REWARDS_FOR_CHALLENGE) {
    ClaimedRewardsForChallenge(data);
  } else if (response == BAG_OPEN_ON_COLLECT_MEDALS) {
    ClaimedBagDetails(data);
  } else if (response == GET_DAILY_REWARD_DETAILS) {
    DailyRewardDetailsResponse(data);
  } else if (response == GET_INVENTORY) {
    SetInventoryData(data);
  } else if (response == GET_NEW_CHALLENGES_BY_GEM) {
    GetNewChallengesByGem(data);
  } else if (response == GET_SPIN_LIST) {
    SpinWheelRewardsResponse(data);
  } else if (response == CLAIM_SPIN_REWARD) {
    SpinRewardClaimResponse(data);
  } else if (response == CLAIM_SEASON_REWARD) {
    ClaimSeasonRewardResponse(data);
  } else if (response == REMOVE_PREVIOUS_SEASON_DETAILS) {
    SeasonEndedResponse(data);
  } else if (response == CLAIM_DAILY_REWARD) {
    ClaimDailyRewardResponse(data);
  } else if (response == CLAIM_FREE_REWARD) {
    ClaimFreeRewardResponse(data);
  } else if (response == GET_DAILY_LEADER_BOARD_LIST || response == GET_WEEKLY_LEADER_BOARD_LIST) {
    // The name is passed along because it alone tells the handler which of the two boards this is.
    ReceivedLeaderBoardList(data, response);
  } else if (response == CLAIM_LEADER_REWARD) {
    GetClaimLeader(data);
  } else if (response == GET_LEADER_PROFILE) {
    ReceivedLeaderboardProfileData(data);
  }
}

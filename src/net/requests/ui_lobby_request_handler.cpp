#include "net/requests/ui_lobby_request_handler.h"

#include "ads_analytics/promotion/date_time_logic.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/player_prefs_constant.h"
#include "core/session/data_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/preferences.h"
#include "net/connection/smart_fox_connection.h"
#include "net/requests/envelope.h"
#include "online_match/tiers/tier_data.h"
#include "ui/popups/notification_manager.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

namespace {

constexpr int kLeaderboardRewardNotification = 3;
constexpr int kMatchesBeforeDailyRewards = 3;

enum class DailyRewardCode { Offered, AlreadyTaken, SwitchedOff };

void GetDailyRewardDetailsRequest() {
  const bool isEnabled = engine::prefs::GetInt(PlayerPrefsConstant::DAILY_REWARD_ENABLED, 1) == 1;
  const int dayLastTaken = engine::prefs::GetInt(PlayerPrefsConstant::DAILY_REWARD_DAY, -1);
  if (isEnabled && DateTimeLogic::GetDaysFirstOpened() > dayLastTaken &&
      UIData::playerDetails.totalMatchPlayed >= kMatchesBeforeDailyRewards) {
    Envelope::Send(GET_DAILY_REWARD_DETAILS, DAILY_REWARD_OPERATION, GET_DAILY_REWARD_DETAILS);
  }
}

void DailyRewardDetailsResponse(const wire::Object& data) {
  const int number = data.GetInt(DAILY_REWARD_SUCCESS_CODE);
  Envelope::RequireInRange(DAILY_REWARD_SUCCESS_CODE, number, 0,
                           static_cast<int>(DailyRewardCode::SwitchedOff));
  const auto code = static_cast<DailyRewardCode>(number);
  if (code == DailyRewardCode::SwitchedOff) {
    engine::prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_ENABLED, 0);
  } else if (code == DailyRewardCode::AlreadyTaken) {
    engine::prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_DAY, DateTimeLogic::GetDaysFirstOpened());
  }
}

void OnlinePlayersResponse(const wire::Object& data) {
  std::vector<int> byTier = data.GetInts(PLAYERS_COUNT_STRING_IN_GAME_PLAY_ZONE);
  for (const int count : byTier) Envelope::RequireInRange(PLAYERS_COUNT_STRING_IN_GAME_PLAY_ZONE, count, 0);
  UIData::totalPlayersCount = Envelope::Count(data, PLAYERS_COUNT_IN_UI_ZONE);
  UIData::tierPlayersCount = std::move(byTier);
  if (const auto tiers = engine::Find<TierData>()) tiers->UpdateOnlinePlayersText();
}

void GetNotification(const wire::Object& data) {
  if (data.GetString(GET_NOTIFICATION).empty()) return;
  const auto notifications = Envelope::Parse<std::vector<NotificationClass>>(data, GET_NOTIFICATION);
  if (NotificationManager::Instance) NotificationManager::Instance->ShowNotifications(notifications);
}

void FreeCoinsResponse(const wire::Object& data) {
  const bool granted = data.GetBool(SFSCustom::RESULT);
  if (granted) {
    UIData::playerDetails = Envelope::UnpackProfile(data);
    UserLocalDataUtil::UpdateUserDetails();
    UIData::coinChange.SafeInvoke(UIData::playerDetails.currentCoins);
  }
  if (const auto& transactions = TransactionHandler::Instance()) transactions->ProcessFreeCoins(granted);
}

void CustomisationHandlerTransaction(const wire::Object& data) {
  const std::string itemId = data.GetString(ITEM_UID);
  const bool upgraded = data.GetBool(SFSCustom::RESULT);
  if (upgraded) {
    const auto currentCoins = Envelope::Count<std::int64_t>(data, CURRENT_COINS);
    const auto totalCoins = Envelope::Count<std::int64_t>(data, TOTAL_COINS);
    UserDetails& player = UIData::playerDetails;
    if (TransactionHandler::GetItemType(itemId) == TransactionHandler::kBall) {
      player.ballDetails = Envelope::Unpack<BallDetails>(data);
    } else {
      player.userPlayingAttributes = Envelope::Unpack<UserPlayingAttributes>(data);
    }
    player.currentCoins = currentCoins;
    player.totalCoins = totalCoins;
    UserLocalDataUtil::UpdateCurrencyAndMatchesForUser();
  }
  if (const auto& transactions = TransactionHandler::Instance())
    transactions->ProcessItemTransaction(itemId, upgraded);
}

// Sends the ball and the outfit that the player chose on the customise pages, each only when it changed, and
// keeps the profile that says so.
void UpdateUserDetails() {
  CustomisationReader& reader = UIData::customisationReader;
  UserDetails& player = UIData::playerDetails;
  const std::string unexplored = base::Encode(player.unexploredAssetList);
  bool sent = false;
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
    std::vector<SelectedCostumeInfo> changed;
    Envelope::Send(
        UPDATE_DATA, USER_OPERATION, UPDATE_USER_SELECTED_COSTUME_INFO,
        {{SELECTED_COSTUME_INFO, reader.GetCustomisationDiff(changed) ? base::Encode(changed) : ""},
         {UPDATE_UNEXPLORED_ASSET, unexplored},
         {HAS_COSTUME_TRIED, true},
         {SELECTED_KIT, player.selectedKitType}});
    sent = true;
  }
  if (sent) {
    // The next page's snapshot starts from what the server now holds.
    reader.SetDetails();
    UserLocalDataUtil::UpdateUserDetails();
  }
}

void AddNewCostumeInfo() {
  CustomisationReader& reader = UIData::customisationReader;
  const auto costume = reader.GetNewCostumeInfo();
  if (!costume) return;
  reader.ResetNewCostumeInfo();
  Envelope::Send(UPDATE_DATA, USER_OPERATION, NEW_COSTUME_ADDED,
                 {{NEW_COSTUME_INFO, base::Encode(*costume)}});
}

void AddNewBallInfo() {
  CustomisationReader& reader = UIData::customisationReader;
  const auto ball = reader.GetNewBallInfo();
  if (!ball) return;
  reader.ResetNewBallInfo();
  Envelope::Send(UPDATE_DATA, USER_OPERATION, NEW_BALL_ADDED, {{NEW_BALL_INFO, *ball}});
}

void SetInventoryData(const wire::Object& data) {
  const std::string text = data.GetString(INVENTORY_LIST);
  if (text.empty() || !ConsumableManager::Instance) return;
  ConsumableManager::Instance->SetData(Envelope::Parse<std::vector<ConsumableObject>>(data, INVENTORY_LIST));
}

void NotifyMyChallenges(const wire::Object& data) {
  for (const auto& news :
       Envelope::Parse<std::vector<ChallengeNotified>>(data, TO_BE_NOTIFIED_CHALLENGE_LIST)) {
    for (ChallengeObject& challenge : UIData::challengesObjectList) {
      if (challenge.challengeId == news.challengeId) challenge.partCompleted = news.partCompleted;
    }
  }
}

void ClaimedRewardsForChallenge(const wire::Object& data) {
  const int gems = data.GetInt(GEMS_CLAIMED);
  const std::int64_t room = std::int64_t{std::numeric_limits<int>::max()} - UIData::playerDetails.cash;
  Envelope::RequireInRange(GEMS_CLAIMED, gems, 0, room);
  UIData::unlockChallengesGemCount = Envelope::Count(data, GEM_FOR_NEW_CHALLENGES);
  UIData::AddGems(gems);
}

void ClaimedBagDetails(const wire::Object& data) {
  const std::string nextBagType = data.GetString(BAG_TYPE_FOR_REWARDS);
  const int medals = Envelope::Count(data, CURRENT_MEDALS_COUNT);
  UIData::playerDetails = Envelope::UnpackProfile(data);
  UIData::nextRewardBagType = nextBagType;
  UIData::medalsCount = medals;
  UIData::openChallengeBag = true;
  UserLocalDataUtil::UpdateUserDetails();
}

}  // namespace

void UILobbyRequestHandler::SendRequest(std::string_view request) {
  UserDetails& player = UIData::playerDetails;
  if (request == ONLINE_PLAYERS_COUNT) {
    SmartFoxConnection::Send(request);
  } else if (request == GET_NOTIFICATIONS) {
    Envelope::Send(request, GET_NOTIFICATION_MODULE, request,
                   {{NOTIFICATION_TYPE, kLeaderboardRewardNotification}});
  } else if (request == UPDATE_CAREER_MODE_LEVEL) {
    Envelope::Send(request, USER_OPERATION, request,
                   {{CAREER_MODE_LEVEL, player.careerModeLevel},
                    {CAREER_MODE_REAL_LEVEL_INDEX, player.careerModeRealLevelIndex}});
  } else if (request == GET_FREE_COINS) {
    Envelope::Send(CARD_DETAILS, SHOP_OPERATION, request);
  } else if (request == COINS_DELTA_CHANGE_UPDATE) {
    Envelope::Send(request, USER_OPERATION, request,
                   {{CURRENT_COINS_NEW, player.currentCoins}, {TOTAL_COINS_NEW, player.totalCoins}});
  } else if (request == CUSTOMISATION_TRANSACTION) {
    Envelope::Send(
        TRANSACTION_OBJECT, CUSTOMISATION_TABLE_OPERATION, request,
        {{ITEM_TYPE, UIData::customisationRequestItemType}, {ITEM_UID, UIData::customisationRequestUID}});
  } else if (request == PROFILE_IMAGE_UPDATE) {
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
  }
}

void UILobbyRequestHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response == ONLINE_PLAYERS_COUNT) {
    OnlinePlayersResponse(data);
  } else if (response == GET_NOTIFICATIONS) {
    GetNotification(data);
  } else if (response == UPDATE_CAREER_MODE_LEVEL) {
    base::log::Debug("The practice level was stored: {}", data.GetInt(ACK_MESSAGE));
  } else if (response == GET_FREE_COINS) {
    FreeCoinsResponse(data);
  } else if (response == CUSTOMISATION_TRANSACTION) {
    CustomisationHandlerTransaction(data);
  } else if (response == PROFILE_IMAGE_UPDATE) {
    engine::prefs::SetInt(PlayerPrefsConstant::UploadedImageS3, 1);
  } else if (response == NOTIFY_DAILY_CHALLENGES) {
    NotifyMyChallenges(data);
  } else if (response == CLAIM_REWARDS_FOR_CHALLENGE) {
    ClaimedRewardsForChallenge(data);
  } else if (response == BAG_OPEN_ON_COLLECT_MEDALS) {
    ClaimedBagDetails(data);
  } else if (response == GET_DAILY_REWARD_DETAILS) {
    DailyRewardDetailsResponse(data);
  } else if (response == GET_INVENTORY) {
    SetInventoryData(data);
  }
}

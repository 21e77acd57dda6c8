/*
 * Takes each lobby request from its raw message to its answer: it identifies the sender, finds the
 * operation by name in a table, runs it and sends the reply with an ack code. Beside that it keeps
 * three records by player id: who spoke lately, how many chat lines each may still send, and when
 * each was last told of his friends' news. Chat allowances refill by the time elapsed when they
 * are read, while postponed news depends on Tick being called regularly. Pushes and news go to the
 * sessions now in the lobby.
 */
#include "server/lobby/lobby_zone.h"

#include "base/log.h"
#include "base/text.h"
#include "server/lobby/operations.h"

namespace server {
namespace {

using namespace NetworkConstants;

// How many of those who spoke lately are kept in mind, for the suggestions of new friends.
constexpr std::size_t kRecentlySeen = 64;
// A player is told of his friends' news at most this often.
constexpr double kTellingSeconds = 1;
// The lines that a player may say at once to his last opponent, as many as in one turn of a match, and how
// often one more comes.
constexpr double kChatLinesAtOnce = 12;
constexpr double kChatLineSeconds = 5;
// Past so many senders, those whose lines are all back again are forgotten.
constexpr std::size_t kChatAllowancesKept = 4096;

// For requests that ask for nothing but an answer.
Reply Acknowledge(const Request&) { return wire::Object(); }
// An empty optional makes Handle send nothing at all, whereas the empty object of Acknowledge
// still goes out with its ack.
Reply Ignore(const Request&) { return std::nullopt; }

// Routes a request's name to its handler. A name may stand here once, as the map would silently
// drop a second row with the same key. The keys are views, so they must name text that lives as
// long as the program. Several names may share a handler, as a challenge and a rematch do.
const std::map<std::string_view, Reply (*)(const Request&)> kOperations{
    {PING, Acknowledge},
    {USER_ALIVE, Ignore},
    {SEND_REQUEST_FROM_BOT, Acknowledge},
    // A player's status follows from the zone that he is in.
    {UPDATE_BUSY_STATUS_BY_ID, Acknowledge},

    {READ_USER_DETAILS, ReadUserDetails},
    {UPDATE_NAME, UpdateName},
    {UPDATE_FCM, UpdatePushToken},
    {COUNTRY_NAME_UPDATE, UpdateCountry},
    {PROFILE_IMAGE_UPDATE, UpdateProfileImage},
    {UPDATE_CAREER_MODE_LEVEL, UpdatePracticeLevel},
    {GET_FREE_COINS, GetFreeCoins},
    {COINS_DELTA_CHANGE_UPDATE, ClaimMatchBonus},
    {CUSTOMISATION_TRANSACTION, UpgradeItem},
    {UPDATE_USER_SELECTED_BALL_DATA, SelectBall},
    {UPDATE_USER_SELECTED_COSTUME_INFO, SelectCostume},
    {NEW_COSTUME_ADDED, AddCostume},
    {NEW_BALL_ADDED, AddBall},
    {GET_INVENTORY, GetInventory},
    {UNLOCK_BAG, UnlockBag},
    {OPEN_BAG, OpenBag},
    {READ_CARDS_DETAILS, ReadCardsDetails},

    {READ_CUSTOMISATIONS_DETAILS, ReadCustomisations},
    {READ_SHOP_DETAILS, ReadShop},
    {TRANSACTION_HANDLER, BuyOffer},
    {SECONDARY_DEALS_FOR_SHOP, GetShopDeals},
    {SECONDARY_DEALS_FOR_LESS_CURRENCY, GetCurrencyDeals},
    {READ_CARD_SHOP, ReadCardShop},
    {BUY_CARD_SHOP_ITEM, BuyCardShopItem},
    {GAME_MODE_INIT, GetGameModes},
    {ONLINE_PLAYERS_COUNT, CountOnlinePlayers},

    {GET_SEASON_DETAILS, GetSeason},
    {CLAIM_SEASON_REWARD, ClaimSeasonReward},
    {REMOVE_PREVIOUS_SEASON_DETAILS, RemovePreviousSeason},
    {CLAIM_REWARDS_FOR_CHALLENGE, ClaimChallenge},
    {GET_NEW_CHALLENGES_BY_GEM, NewChallengesByGem},
    {BAG_OPEN_ON_ACHIEVEMENT, OpenAchievementBag},
    {GET_LEAGUE_DETAILS, GetLeague},
    {GET_SPIN_LIST, GetSpinList},
    {SPIN_INITIATED, StartSpin},
    {CLAIM_SPIN_REWARD, ClaimSpinReward},
    {GET_DAILY_REWARD_DETAILS, GetDailyReward},
    {CLAIM_DAILY_REWARD, ClaimDailyReward},
    {CLAIM_FREE_REWARD, ClaimFreeReward},
    {GET_DAILY_LEADER_BOARD_LIST, GetDailyBoard},
    {GET_WEEKLY_LEADER_BOARD_LIST, GetWeeklyBoard},
    {GET_NOTIFICATIONS, GetNotifications},
    {CLAIM_LEADER_REWARD, ClaimBoardReward},
    {GET_LEADER_PROFILE, GetShownProfile},
    {DELETE_PROFILE, DeleteProfile},
    {FB_LOGIN, LinkAccount},
    // The linked account stays, for the next link.
    {FACEBOOK_LOGOUT, Acknowledge},

    {UPDATE_FB_FRIENDS_AND_GET_LATEST, GetFriends},
    {ADD_FRIEND_TWO_WAY_BY_CATEGORY, AddInvitedFriend},
    {SEND_FRIEND_REQUEST, SendFriendRequest},
    {GET_PENDING_SENT_REQUEST, GetSentFriendRequests},
    {GET_PENDING_RECEIVED_REQUEST, GetReceivedFriendRequests},
    {ACCEPT_FRIEND_REQUEST, AcceptFriendRequest},
    {REJECT_FRIEND_REQUEST, RejectFriendRequest},
    {ACCEPT_ALL_REQUEST, AcceptAllFriendRequests},
    {REJECT_ALL_REQUEST, RejectAllFriendRequests},
    {GET_AVAILIBILITY_STATUS_OF_FRIENDS, GetFriendsStatus},
    {GET_FRIEND_PROFILE, GetShownProfile},
    {GET_VIEWED_USER_LIST, GetViewers},
    {DELETE_FRIENDS_BY_ID, RemoveFriend},
    {SEND_GIFT, SendGift},
    {CLAIM_GIFT, ClaimGift},
    {GAME_END_CHAT, ChatWithLastOpponent},

    {FRIEND_CHALLENGED, ChallengeFriend},
    {REMATCH, ChallengeFriend},
    {ASYNC_BOT_REMATCH, Acknowledge},
    {CHALLENGE_ACCEPTED, AcceptChallenge},
    {CHALLENGE_REJECTED, RejectChallenge},
};

// The key that names the sender. A profile request names the profile shown under "user_id"; an account link
// names the guest and the linked account, and comes from either.
std::string_view SenderKey(std::string_view operation, const Session& session, const wire::Object& params) {
  if (operation == GET_FRIEND_PROFILE || operation == GET_LEADER_PROFILE) return VIEWER_ID;
  // The linked id counts only when this session already goes by it. Otherwise the request is read
  // as the guest's, under the usual key.
  if (operation == FB_LOGIN && session.IsIdentified() && params.Contains(FACEBOOK_ID) &&
      session.Is(params.GetString(FACEBOOK_ID))) {
    return FACEBOOK_ID;
  }
  return USER_ID;
}

// The params come by value because the ack is written into them: Push hands the same object to
// several sessions, and each gets its own copy.
void Answer(Session& session, std::string_view command, wire::Object params, Ack ack) {
  params.Put(ACK_MESSAGE, static_cast<int>(ack));
  session.Notify(wire::Extension{std::string(command), std::move(params)});
}

}  // namespace

void LobbyZone::Handle(Session& session, const wire::Extension& request) {
  // The name in the params wins over the command, and the answer goes back under whichever was
  // used.
  std::string name = request.params.GetString(DATABASE_OPERATION_TYPE);
  if (name.empty()) name = request.command;
  try {
    // Identification stands inside the try, so a refusal there is answered too. It also comes
    // before the lookup, so a player counts as seen even when his operation is unknown or fails.
    session.Identify(request.params, SenderKey(name, session, request.params));
    if (session.IsIdentified()) See(session.UserId());
    const auto operation = kOperations.find(name);
    if (operation == kOperations.end()) throw Refused("there is no such operation", Ack::Unknown);
    if (Reply reply =
            operation->second({services, *this, game, session, request.params, challenges, pushes})) {
      Answer(session, name, std::move(*reply), Ack::Success);
    }
  } catch (const Refused& refusal) {
    Answer(session, name, {}, refusal.ack);
    // The client has its answer by now; the error goes on to the caller as well. Exceptions of
    // other types pass through without an answer.
    throw;
  } catch (const wire::Error&) {
    Answer(session, name, {}, Ack::BadRequest);
    throw;
  }
}

void LobbyZone::Push(std::string_view userId, std::string_view command, const wire::Object& params) const {
  for (Session* const session : sessions) {
    if (session->Is(userId)) Answer(*session, command, params, Ack::Success);
  }
}

void LobbyZone::See(const std::string& userId) {
  // A run of requests from one player ends here, without searching the list.
  if (!recentlySeen.empty() && recentlySeen.front() == userId) return;
  // Taking out the older mention keeps each id in the list once, so one push can exceed the limit
  // by one at most and a single pop is enough.
  std::erase(recentlySeen, userId);
  recentlySeen.push_front(userId);
  if (recentlySeen.size() > kRecentlySeen) recentlySeen.pop_back();
}

bool LobbyZone::TakesChatLine(const std::string& userId) {
  const Moment now = services.timeline.Now();
  const auto refilled = [&](const ChatAllowance& allowance) {
    return std::min(kChatLinesAtOnce, allowance.lines + (now - allowance.at) / kChatLineSeconds);
  };
  // Forgetting a full allowance changes nothing, since a sender without an entry starts with a
  // full one.
  if (chatAllowances.size() > kChatAllowancesKept) {
    std::erase_if(chatAllowances,
                  [&](const auto& entry) { return refilled(entry.second) >= kChatLinesAtOnce; });
  }
  ChatAllowance& allowance =
      chatAllowances.try_emplace(userId, ChatAllowance{kChatLinesAtOnce, now}).first->second;
  // The refill is stored even when the line is then refused, so fractions are not lost. From 0, a
  // try after 2 seconds stores 0.4, and one 3 seconds later finds 1 and passes.
  allowance = {refilled(allowance), now};
  if (allowance.lines < 1) return false;
  allowance.lines -= 1;
  return true;
}

void LobbyZone::Retire(std::string_view userId) {
  // The sessions are only marked here; they stay in the set until Leave takes them out.
  for (Session* const session : sessions) {
    if (session->Is(userId)) session->Retire();
  }
  std::erase(recentlySeen, userId);
}

bool LobbyZone::MayTellNow(const std::string& userId) {
  const Moment now = services.timeline.Now();
  const auto [entry, isNew] = tellings.try_emplace(userId, Telling{now});
  Telling& telling = entry->second;
  // Once news is waiting, later news joins it even after the second is over, and Tick tells it all
  // together. Told at 10.0, a player with news at 10.4 and 10.7 hears of both at the first Tick
  // from 11.0 on.
  if (isNew || (!telling.waiting && now - telling.at >= kTellingSeconds)) {
    telling.at = now;
    return true;
  }
  telling.waiting = true;
  return false;
}

void LobbyZone::Tick() {
  const Moment now = services.timeline.Now();
  std::vector<std::string> due;
  // Entries older than the interval go whether or not news waits, which keeps the map to those
  // told within about the last second. The ids are copied out because their entries are erased.
  std::erase_if(tellings, [&](const auto& entry) {
    const auto& [userId, telling] = entry;
    if (now - telling.at < kTellingSeconds) return false;
    if (telling.waiting) due.push_back(userId);
    return true;
  });
  for (const std::string& userId : due) {
    const auto session = std::ranges::find_if(sessions, [&](const Session* one) { return one->Is(userId); });
    // For a player who has left the lobby the waiting news is dropped, not kept for his return.
    if (session == sessions.end()) continue;
    // The interval starts again before the telling, so a refused one is not tried again at the
    // next Tick.
    tellings[userId] = {now};
    const wire::Object none;
    // As a request would be, a damaged record refuses only this.
    try {
      TellFriendsNews({services, *this, game, **session, none, challenges, pushes}, userId);
    } catch (const Refused& refusal) {
      base::log::Warning("Cannot tell {} of his friends' news: {}", base::FirstCharacters(userId, 40),
                         refusal.what());
    }
  }
}

bool LobbyZone::Holds(std::string_view userId) const {
  return std::ranges::any_of(sessions, [&](const Session* session) { return session->Is(userId); });
}

}  // namespace server

#include "core/records/byte_converter.h"
#include "core/records/consumables.h"
#include "core/records/ui_constants.h"
#include "server/game/game_zone.h"
#include "server/lobby/lobby_zone.h"
#include "server/lobby/social.h"

namespace server {
namespace social {
namespace {

using namespace NetworkConstants;

constexpr std::size_t kMostNotices = 50;
constexpr std::int64_t kNoticeMilliseconds = 7 * 24 * 3'600'000LL;

template <class List, class Value>
bool Lists(const List& list, const Value& value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

FriendInfo Describe(const Player& player, int category) {
  return {.friendCategory = category,
          .level = player.profile.level,
          .xp = player.profile.userXP,
          .userName = player.profile.userName,
          .userId = player.profile.userId,
          .profileURL = player.profile.profileImage};
}

int CategoryOf(const Player& player, const std::string& friendId) {
  const auto& categories = player.social.categories;
  const auto entry = std::ranges::find(categories, friendId, &Social::Category::userId);
  return entry == categories.end() ? kInvited : entry->category;
}

int StatusOf(const Request& request, const Player& player) {
  const std::string& userId = player.profile.userId;
  if (player.isBot) return UserStatusInfo::kOnline;
  if (request.game.Holds(userId)) return UserStatusInfo::kInMatch;
  return request.lobby.Holds(userId) ? UserStatusInfo::kOnline : kOffline;
}

bool AreFriends(const Player& one, const std::string& other) { return Lists(one.friends, other); }

void Befriend(Player& one, Player& other, int category) {
  for (auto [self, that] : {std::pair{&one, &other}, {&other, &one}}) {
    const std::string& id = that->profile.userId;
    std::erase(self->friendRequestsFrom, id);
    std::erase(self->friendRequestsTo, id);
    if (Lists(self->friends, id)) continue;
    self->friends.push_back(id);
    std::erase_if(self->social.categories, [&](const Social::Category& entry) { return entry.userId == id; });
    self->social.categories.push_back({id, that->isBot ? kBot : category});
  }
}

void Unfriend(Player& one, Player& other) {
  for (auto [self, that] : {std::pair{&one, &other}, {&other, &one}}) {
    const std::string& id = that->profile.userId;
    std::erase(self->friends, id);
    std::erase_if(self->social.categories, [&](const Social::Category& entry) { return entry.userId == id; });
    // What they gave each other today still counts: parting and befriending again gives no more gifts.
    std::erase(self->social.giftsWaiting, id);
  }
}

void ForgetGifts(Player& player, const std::string& leaving) {
  std::erase(player.social.giftsSent, leaving);
  std::erase(player.social.giftsWaiting, leaving);
  std::erase_if(player.social.giftedBy, [&](const Social::Gift& gift) { return gift.userId == leaving; });
}

void Notify(const Request& request, Player& player, int type, std::string content) {
  if (player.isBot) return;
  auto& notices = player.social.notices;
  if (notices.size() >= kMostNotices) notices.erase(notices.begin());
  notices.push_back(
      {.id = request.services.random.Uuid(),
       .type = type,
       .content = std::move(content),
       .expires = base::ToUnixMilliseconds(request.services.timeline.Date()) + kNoticeMilliseconds});
}

void VisitBots(const Services& services, const std::function<bool(const std::string& id)>& wanted,
               const std::function<bool(const Player& bot)>& visit) {
  int number = 0;
  bool visiting = true;
  for (const BotRoster::Body& body : services.content.bots.bodies) {
    for (const std::string& name : body.names) {
      ++number;
      const std::string id = BotId(name);
      std::optional<Player> bot;
      // All are made at once, so that each of them can be shown and befriended from a board as well.
      if (!services.players.Exists(id)) {
        bot = services.players.Load(id);
        bot->isBot = true;
        UserDetails& profile = bot->profile;
        profile.userName = name;
        profile.profileImage = id;
        profile.selectedKitType = body.kitType;
        profile.isNewPlayer = false;
        profile.level = 2 + number * 7 % 11;
        profile.userXP = profile.level * 120;
        profile.totalMatchPlayed = 30 + number * 13 % 90;
        profile.totalWinings = profile.totalMatchPlayed * (40 + number * 17 % 30) / 100;
        profile.totalCoins = profile.totalWinings * 450;
        bot->medals = profile.totalWinings * 3;
        services.players.Save(*bot);
      }
      if (!visiting || !wanted(id)) continue;
      if (!bot) bot = services.players.Find(id);
      if (bot && bot->isBot) visiting = visit(*bot);  // Not when somebody took the id first.
    }
  }
}

}  // namespace social

namespace {

using namespace NetworkConstants;
using namespace social;

constexpr std::size_t kLongestList = 200;
constexpr std::size_t kMostViewers = 50;
constexpr std::size_t kMostSuggestions = 8;
constexpr std::int64_t kDayMilliseconds = 24 * 3'600'000LL;
// Each player may send this many gifts a day, one a friend.
constexpr int kGiftsPerDay = 10;

// A notice as the client reads it.
struct Notification {
  std::string userId, notificationId, notificationContent;
  int notificationType = 0;
  std::int64_t expireTime = 0;
  RECORD_FIELDS(userId, notificationId, notificationContent, notificationType, expireTime)
};

// Another player's profile as its popup reads it.
struct SkillsData {
  std::string title;
  int playerAttr = 0, ballAttr = 0, totalAttr = 0;
  RECORD_FIELDS(title, playerAttr, ballAttr, totalAttr)
};
struct ProfileStatsData {
  int totalMatches = 0, winRatio = 0, streak = 0, matchesWon = 0, highestLevel = 0;
  std::int64_t totalCoinsWon = 0;
  RECORD_FIELDS(totalMatches, winRatio, streak, matchesWon, highestLevel, totalCoinsWon)
};
struct ProfileInfoData {
  int level = 0;
  std::int64_t totalCoins = 0, currentCoins = 0;
  int medalsEarned = 0;
  float userXP = 0;
  std::string name, imageURL, userID;
  RECORD_FIELDS(level, totalCoins, currentCoins, medalsEarned, userXP, name, imageURL, userID)
};
struct ProfileData {
  std::string SkillsText = "Skills";
  std::string userId;
  std::vector<SkillsData> skillsData;
  ProfileStatsData profileStatsData;
  ProfileInfoData profileInfoData;
  RECORD_FIELDS(SkillsText, userId, skillsData, profileStatsData, profileInfoData)
};

ProfileData ProfileOf(const Player& player) {
  constexpr int kSegments = 11, kKeeperSegments = 6;
  const UserDetails& profile = player.profile;
  const UserPlayingAttributes& attributes = profile.userPlayingAttributes;
  const BallStats& ball = profile.ballDetails.selectedBall.stats;
  ProfileData shown{.userId = profile.userId};
  // In the order of the player's own profile page, so that two profiles compare row by row.
  shown.skillsData = {{UIConstants::POWER, attributes.power.playerLevel, ball.power, kSegments},
                      {UIConstants::ACCURACY, attributes.accuracy.playerLevel, ball.accuracy, kSegments},
                      {UIConstants::CURVE, attributes.curve.playerLevel, ball.curve, kSegments},
                      {UIConstants::GOALKEEPING, attributes.goalKeeping.playerLevel, 0, kKeeperSegments}};
  const int played = profile.totalMatchPlayed;
  shown.profileStatsData = {
      .totalMatches = played,
      .winRatio = played > 0 ? static_cast<int>(std::int64_t{profile.totalWinings} * 100 / played) : 0,
      .streak = profile.winStreak,
      .matchesWon = profile.totalWinings,
      .highestLevel = profile.level,
      .totalCoinsWon = profile.totalCoins};
  shown.profileInfoData = {.level = profile.level,
                           .totalCoins = profile.totalCoins,
                           .currentCoins = profile.currentCoins,
                           .medalsEarned = player.medals,
                           .userXP = profile.xpFill,
                           .name = profile.userName,
                           .imageURL = profile.profileImage,
                           .userID = profile.userId};
  return shown;
}

bool HasRoom(const std::vector<std::string>& list) { return list.size() < kLongestList; }

bool Lists(const std::vector<std::string>& list, const std::string& userId) {
  return std::ranges::find(list, userId) != list.end();
}

// Nothing when the id under `key` is the sender's own or nobody's.
std::optional<Player> OtherPlayer(const Request& request, std::string_view key) {
  const std::string userId = request.params.GetString(key);
  if (userId.empty() || userId == request.session.UserId()) return std::nullopt;
  return request.services.players.Find(userId);
}

void Store(const Request& request, const Player& one, const Player& other) {
  request.services.players.Save(one);
  request.services.players.Save(other);
}

FriendsDetails FriendsOf(const Request& request, const Player& player,
                         std::vector<UserStatusInfo>* statuses) {
  FriendsDetails details{.userId = player.profile.userId};
  for (const std::string& userId : player.friends) {
    const auto other = request.services.players.Find(userId);
    if (!other) continue;
    details.friends.push_back(Describe(*other, CategoryOf(player, userId)));
    if (statuses) statuses->push_back({userId, StatusOf(request, *other)});
  }
  return details;
}

// Recent opponents first, then whoever was in the lobby lately, then the bots: nobody who is a friend already
// or has a request standing either way.
FriendsDetails SuggestionsFor(const Request& request, const Player& player) {
  FriendsDetails suggestions{.userId = player.profile.userId};
  std::vector<std::string> considered{player.profile.userId};
  const auto consider = [&](const Player& other) {
    const std::string& id = other.profile.userId;
    if (suggestions.friends.size() >= kMostSuggestions || Lists(considered, id)) return;
    considered.push_back(id);
    if (Lists(player.friends, id) || Lists(player.friendRequestsTo, id) ||
        Lists(player.friendRequestsFrom, id))
      return;
    suggestions.friends.push_back(Describe(other, other.isBot ? kBot : kRequested));
  };
  const auto considerId = [&](const std::string& id) {
    if (suggestions.friends.size() >= kMostSuggestions || Lists(considered, id)) return;
    if (const auto other = request.services.players.Find(id)) consider(*other);
  };
  for (const std::string& id : player.social.recentOpponents) considerId(id);
  for (const std::string& id : request.lobby.RecentlySeen()) considerId(id);
  // The roster is long, and each bot read costs: only those who may be suggested are read, and only as
  // many as there is room for.
  const auto isCandidate = [&](const std::string& id) {
    return suggestions.friends.size() < kMostSuggestions && !Lists(considered, id) &&
           !Lists(player.friends, id) && !Lists(player.friendRequestsTo, id) &&
           !Lists(player.friendRequestsFrom, id);
  };
  VisitBots(request.services, isCandidate, [&](const Player& bot) {
    consider(bot);
    return true;
  });
  return suggestions;
}

// With the gifts that wait from these friends, so that a game that has just logged in can show them on its
// friends tab before the tab is opened.
wire::Object FriendsReply(const Request& request, const Player& player) {
  std::vector<UserStatusInfo> statuses;
  const FriendsDetails friends = FriendsOf(request, player, &statuses);
  std::vector<std::string> waiting = player.social.giftsWaiting;
  std::erase_if(waiting, [&](const std::string& giver) { return !AreFriends(player, giver); });
  return wire::Object{{SFSCustom::JSON, ByteConverter::Compress(friends)},
                      {FRIENDS_AVAILIBILITY_STATUS_STRING, ByteConverter::Compress(statuses)},
                      {GET_RECEIVED_GIFT_IDS, base::Encode(waiting)}};
}

void TellIfHere(const Request& request, const std::string& userId);

// A request that the player has from `requester` becomes a friendship, and the requester hears of it.
bool Accept(const Request& request, Player& player, const std::string& requester) {
  if (!Lists(player.friendRequestsFrom, requester)) return false;
  std::erase(player.friendRequestsFrom, requester);
  auto other = request.services.players.Find(requester);
  if (!other || !HasRoom(player.friends) || !HasRoom(other->friends)) return false;
  Befriend(player, *other, kRequested);
  Notify(request, *other, kRequestAccepted, base::Encode(Describe(player, kRequested)));
  request.services.players.Save(*other);
  TellIfHere(request, requester);
  return true;
}

void Reject(const Request& request, Player& player, const std::string& requester) {
  std::erase(player.friendRequestsFrom, requester);
  if (auto other = request.services.players.Find(requester)) {
    std::erase(other->friendRequestsTo, player.profile.userId);
    request.services.players.Save(*other);
  }
}

// The requests that the player has, the newest first, as the answer to "get_pending_received_request".
wire::Object ReceivedRequests(const Request& request, const Player& player) {
  std::vector<FriendInfo> received;
  for (auto userId = player.friendRequestsFrom.rbegin(); userId != player.friendRequestsFrom.rend();
       ++userId) {
    if (const auto requester = request.services.players.Find(*userId)) {
      received.push_back(Describe(*requester, kRequested));
    }
  }
  return wire::Object{{GET_RECEIVED_REQUEST, base::Encode(received)}};
}

std::int64_t Today(const Request& request) {
  return base::ToUnixMilliseconds(request.services.timeline.Date()) / kDayMilliseconds;
}

// The gifts that he sent count for their day only, whatever became of the friendships since.
void TurnGiftDay(const Request& request, Player& player) {
  const std::int64_t today = Today(request);
  Social& social = player.social;
  std::erase_if(social.giftedBy, [&](const Social::Gift& gift) { return gift.day != today; });
  if (social.giftDay == today) {
    // A record of today stored before the count was kept.
    social.giftsGiven = std::max(social.giftsGiven, static_cast<int>(social.giftsSent.size()));
    return;
  }
  social.giftDay = today;
  social.giftsGiven = 0;
  social.giftsSent.clear();
}

bool CanGive(const Player& giver, const Player& receiver) {
  const std::string& giverId = giver.profile.userId;
  return AreFriends(giver, receiver.profile.userId) &&
         !Lists(giver.social.giftsSent, receiver.profile.userId) && giver.social.giftsGiven < kGiftsPerDay &&
         !Lists(receiver.social.giftsWaiting, giverId);
}

void Give(const Request& request, Player& giver, Player& receiver) {
  ++giver.social.giftsGiven;
  giver.social.giftsSent.push_back(receiver.profile.userId);
  receiver.social.giftsWaiting.push_back(giver.profile.userId);
  std::erase_if(receiver.social.giftedBy,
                [&](const Social::Gift& gift) { return gift.userId == giver.profile.userId; });
  receiver.social.giftedBy.push_back({giver.profile.userId, Today(request)});
}

// The notices are told once; the gift lists are today's. The player is saved.
wire::Object StatusReport(const Request& request, Player& player) {
  TurnGiftDay(request, player);
  std::vector<Notification> notifications;
  const std::int64_t now = base::ToUnixMilliseconds(request.services.timeline.Date());
  for (const Social::Notice& notice : std::exchange(player.social.notices, {})) {
    if (notice.expires > now) {
      notifications.push_back(
          {player.profile.userId, notice.id, notice.content, notice.type, notice.expires});
    }
  }
  std::erase_if(player.social.giftsWaiting,
                [&](const std::string& giver) { return !AreFriends(player, giver); });
  request.services.players.Save(player);

  std::vector<UserStatusInfo> statuses;
  FriendsOf(request, player, &statuses);
  return wire::Object{{GET_NOTIFICATION, base::Encode(notifications)},
                      {GET_SENT_GIFT_IDS, base::Encode(player.social.giftsSent)},
                      {GET_RECEIVED_GIFT_IDS, base::Encode(player.social.giftsWaiting)},
                      {FRIENDS_AVAILIBILITY_STATUS_STRING, ByteConverter::Compress(statuses)}};
}

// A player in the lobby hears of what another did to his friends at once, or when he was told a moment ago,
// a moment later with whatever else came in between.
void TellIfHere(const Request& request, const std::string& userId) {
  if (request.lobby.Holds(userId) && request.lobby.MayTellNow(userId)) TellFriendsNews(request, userId);
}

}  // namespace

// His friends and suggestions, then what he is told and the gifts. An open friends tab shows it without being
// left.
void TellFriendsNews(const Request& request, const std::string& userId) {
  std::optional<Player> player = request.services.players.Find(userId);
  if (!player || player->isBot) return;
  wire::Object friends = FriendsReply(request, *player);
  friends.Put(SUGGESTED_FRIENDS_LIST, base::Encode(SuggestionsFor(request, *player)));
  request.lobby.Push(userId, UPDATE_FB_FRIENDS_AND_GET_LATEST, friends);
  request.lobby.Push(userId, GET_AVAILIBILITY_STATUS_OF_FRIENDS, StatusReport(request, *player));
}

Reply GetFriends(const Request& request) {
  const Player player = request.Sender();
  wire::Object reply = FriendsReply(request, player);
  reply.Put(SUGGESTED_FRIENDS_LIST, base::Encode(SuggestionsFor(request, player)));
  return reply;
}

Reply AddInvitedFriend(const Request& request) {
  Player player = request.Sender();
  std::optional<Player> inviter = OtherPlayer(request, FRIENDS_IDS_STRING);
  const bool added = inviter && !inviter->isBot && !AreFriends(player, inviter->profile.userId) &&
                     HasRoom(player.friends) && HasRoom(inviter->friends);
  if (added) {
    Befriend(player, *inviter, kInvited);
    // Both are told, and each sees the other among his friends at once.
    Notify(request, *inviter, kRequestAccepted, base::Encode(Describe(player, kInvited)));
    Notify(request, player, kRequestAccepted, base::Encode(Describe(*inviter, kInvited)));
    Store(request, player, *inviter);
    TellIfHere(request, inviter->profile.userId);
    TellIfHere(request, player.profile.userId);
  }
  return wire::Object{{SFSCustom::RESULT, added}};
}

// A bot accepts at once, and so does a player who has asked the sender already.
Reply SendFriendRequest(const Request& request) {
  Player player = request.Sender();
  const std::string& sender = player.profile.userId;
  std::optional<Player> receiver = OtherPlayer(request, RECEIVER_ID);
  const bool delivered = receiver && !AreFriends(player, receiver->profile.userId) &&
                         !Lists(receiver->friendRequestsFrom, sender) &&
                         HasRoom(receiver->friendRequestsFrom);
  if (!delivered) return wire::Object{{SFSCustom::RESULT, false}};

  const std::string receiverId = receiver->profile.userId;
  const bool befriended = receiver->isBot || Lists(player.friendRequestsFrom, receiverId);
  if (befriended) {
    if (!HasRoom(player.friends) || !HasRoom(receiver->friends))
      return wire::Object{{SFSCustom::RESULT, false}};
    Befriend(player, *receiver, kRequested);
    Notify(request, *receiver, kRequestAccepted, base::Encode(Describe(player, kRequested)));
    Notify(request, player, kRequestAccepted,
           base::Encode(Describe(*receiver, CategoryOf(player, receiverId))));
  } else {
    receiver->friendRequestsFrom.push_back(sender);
    ++receiver->profile.unseenFriendRequestCount;
    Notify(request, *receiver, kRequestReceived, base::Encode(Describe(player, kRequested)));
    if (!Lists(player.friendRequestsTo, receiverId) && HasRoom(player.friendRequestsTo)) {
      player.friendRequestsTo.push_back(receiverId);
    }
  }
  Store(request, player, *receiver);
  // A friendship made at once is told to both as an accepted request is, so that an open friends tab shows
  // the new friend, and no longer suggests him, without being left.
  if (befriended) {
    TellIfHere(request, receiverId);
    TellIfHere(request, sender);
  } else if (request.lobby.Holds(receiverId)) {
    // A request that waits is told to its receiver at once too, so that an open friends tab counts it on its
    // requests button and lists it in their popup, and a tab away counts those he has not seen on its badge.
    request.lobby.Push(receiverId, GET_PENDING_RECEIVED_REQUEST,
                       ReceivedRequests(request, *receiver)
                           .Put(UNSEEN_FRIEND_REQUEST_COUNT, receiver->profile.unseenFriendRequestCount));
  }
  return wire::Object{{SFSCustom::RESULT, true}};
}

// The requests that the player sent and that their receivers have not yet answered.
Reply GetSentFriendRequests(const Request& request) {
  const std::string& sender = request.session.UserId();
  std::vector<std::string> pending;
  for (const std::string& userId : request.Sender().friendRequestsTo) {
    const auto receiver = request.services.players.Find(userId);
    if (receiver && Lists(receiver->friendRequestsFrom, sender)) pending.push_back(userId);
  }
  return wire::Object{{GET_SENT_LIST, pending.empty() ? "" : base::Encode(pending)}};
}

// Asking counts as seeing them.
Reply GetReceivedFriendRequests(const Request& request) {
  Player player = request.Sender();
  wire::Object reply = ReceivedRequests(request, player);
  if (std::exchange(player.profile.unseenFriendRequestCount, 0) != 0) request.services.players.Save(player);
  return reply;
}

Reply AcceptFriendRequest(const Request& request) {
  Player player = request.Sender();
  if (!Accept(request, player, request.params.GetString(RECEIVER_ID))) {
    throw Refused("there is no such request");
  }
  request.services.players.Save(player);
  return FriendsReply(request, player);
}

Reply RejectFriendRequest(const Request& request) {
  Player player = request.Sender();
  const std::string requester = request.params.GetString(RECEIVER_ID);
  if (!Lists(player.friendRequestsFrom, requester)) throw Refused("there is no such request");
  Reject(request, player, requester);
  request.services.players.Save(player);
  return wire::Object();
}

Reply AcceptAllFriendRequests(const Request& request) {
  Player player = request.Sender();
  for (const std::string& requester : std::vector(player.friendRequestsFrom))
    Accept(request, player, requester);
  player.friendRequestsFrom.clear();
  player.profile.unseenFriendRequestCount = 0;
  request.services.players.Save(player);
  return FriendsReply(request, player);
}

Reply RejectAllFriendRequests(const Request& request) {
  Player player = request.Sender();
  for (const std::string& requester : std::vector(player.friendRequestsFrom))
    Reject(request, player, requester);
  player.profile.unseenFriendRequestCount = 0;
  request.services.players.Save(player);
  return wire::Object();
}

Reply GetFriendsStatus(const Request& request) {
  Player player = request.Sender();
  return StatusReport(request, player);
}

// The profile shown is under "user_id"; the viewer is the session's own player, whom the shown one can see
// among his viewers. A profile that is gone is JSON null, which the game shows as a deleted player.
Reply GetShownProfile(const Request& request) {
  const std::string& viewerId = request.session.UserId();
  std::optional<Player> shown = request.services.players.Find(request.params.GetString(USER_ID));
  if (!shown) return wire::Object{{LEADER_PROFILE, "null"}};
  if (shown->profile.userId != viewerId && !shown->isBot) {
    auto& viewers = shown->social.viewers;
    std::erase_if(viewers, [&](const Social::View& view) { return view.userId == viewerId; });
    viewers.insert(viewers.begin(), {viewerId, base::ToUnixMilliseconds(request.services.timeline.Date())});
    if (viewers.size() > kMostViewers) viewers.resize(kMostViewers);
    request.services.players.Save(*shown);
    request.EditSender([&](Player& viewer) {
      std::erase(viewer.social.viewed, shown->profile.userId);
      viewer.social.viewed.insert(viewer.social.viewed.begin(), shown->profile.userId);
      if (viewer.social.viewed.size() > kMostViewers) viewer.social.viewed.resize(kMostViewers);
    });
  }
  return wire::Object{{LEADER_PROFILE, base::Encode(ProfileOf(*shown))}};
}

Reply GetViewers(const Request& request) {
  std::vector<FriendInfo> viewers;
  const Player player = request.Sender();
  for (const Social::View& view : player.social.viewers) {
    if (const auto viewer = request.services.players.Find(view.userId)) {
      viewers.push_back(Describe(*viewer, CategoryOf(player, view.userId)));
    }
  }
  return wire::Object{{VIEWED_USER_LIST, base::Encode(viewers)}};
}

Reply RemoveFriend(const Request& request) {
  Player player = request.Sender();
  std::optional<Player> other = OtherPlayer(request, FRIENDS_IDS_STRING);
  if (!other || !AreFriends(player, other->profile.userId)) throw Refused("they are not friends");
  Unfriend(player, *other);
  Notify(request, *other, kFriendRemoved, player.profile.userId);
  Store(request, player, *other);
  return wire::Object();
}

Reply SendGift(const Request& request) {
  Player player = request.Sender();
  TurnGiftDay(request, player);
  std::optional<Player> receiver = OtherPlayer(request, RECEIVER_ID);
  const bool sent = receiver && CanGive(player, *receiver);
  if (sent) {
    Give(request, player, *receiver);
    Store(request, player, *receiver);
    TellIfHere(request, receiver->profile.userId);
  }
  return wire::Object{{RECEIVER_ID, request.params.GetString(RECEIVER_ID)}, {IS_GIFT_SENT, sent}};
}

// The server picks the consumable. A gift back goes to the giver when the claimer may still send him one.
Reply ClaimGift(const Request& request) {
  Player player = request.Sender();
  TurnGiftDay(request, player);
  const std::string giverId = request.params.GetString(RECEIVER_ID);
  if (!Lists(player.social.giftsWaiting, giverId)) throw Refused("there is no gift from him");
  std::erase(player.social.giftsWaiting, giverId);

  const auto& rules = request.services.content.matches.consumables;
  const ConsumableRule& rule = request.services.random.Pick(rules);
  ++player.consumables.at(rule.id);
  const ConsumableObject gift{
      .consumableType = static_cast<int>(rule.category), .consumableId = rule.id, .consumableCount = 1};

  std::optional<Player> giver = request.services.players.Find(giverId);
  const bool returned = giver && CanGive(player, *giver);
  if (returned) {
    Give(request, player, *giver);
    request.services.players.Save(*giver);
  }
  request.services.players.Save(player);
  if (returned) TellIfHere(request, giverId);
  return wire::Object{
      {CLAIMED_GIFT, base::Encode(gift)}, {RECEIVER_ID, giverId}, {IS_RETURN_GIFT_SENT, returned}};
}

// The sender gets no reply: his client would show it as the opponent's line.
Reply ChatWithLastOpponent(const Request& request) {
  const int line = request.params.GetInt(CHAT_ID);
  if (line < 0 || line >= std::ssize(UIConstants::GameEndChatText)) throw Refused("there is no such line");
  const auto opponent = request.services.players.Find(request.Sender().lastOpponent);
  if (opponent && request.session.Is(opponent->lastOpponent) &&
      request.lobby.TakesChatLine(request.session.UserId())) {
    request.lobby.Push(opponent->profile.userId, GAME_END_CHAT, {{CHAT_ID, line}});
  }
  return std::nullopt;
}

}  // namespace server

#include "core/records/byte_converter.h"
#include "core/records/ui_constants.h"
#include "server/game/game_zone.h"
#include "server/lobby/lobby_zone.h"
#include "server/lobby/operations.h"

namespace server {
namespace {

using namespace NetworkConstants;

constexpr std::size_t kLongestList = 200;
// An invite link is the only way to become friends here.
constexpr int kInvitedFriendCategory = 3;
constexpr int kOffline = 2;

bool HasRoom(const std::vector<std::string>& list) { return list.size() < kLongestList; }

bool Lists(const std::vector<std::string>& list, const std::string& userId) {
  return std::ranges::find(list, userId) != list.end();
}

// Nothing when the id under `key` is the sender's own or nobody's, as a bot's is.
std::optional<Player> OtherPlayer(const Request& request, std::string_view key) {
  const std::string userId = request.params.GetString(key);
  if (userId == request.session.UserId()) return std::nullopt;
  return request.services.players.Find(userId);
}

int StatusOf(const Request& request, const std::string& userId) {
  if (request.game.Holds(userId)) return UserStatusInfo::kInMatch;
  return request.lobby.Holds(userId) ? UserStatusInfo::kOnline : kOffline;
}

}  // namespace

Reply GetFriends(const Request& request) {
  const Player player = request.Sender();
  const FriendsDetails nobody{.userId = player.profile.userId};
  FriendsDetails details = nobody;
  std::vector<UserStatusInfo> statuses;
  for (const std::string& userId : player.friends) {
    const UserDetails other = request.services.players.Load(userId).profile;
    details.friends.push_back(
        {kInvitedFriendCategory, other.level, other.userXP, other.userName, userId, other.profileImage});
    statuses.push_back({userId, StatusOf(request, userId)});
  }
  return wire::Object{{SUGGESTED_FRIENDS_LIST, base::Encode(nobody)},
                      {SFSCustom::JSON, ByteConverter::Compress(details)},
                      {FRIENDS_AVAILIBILITY_STATUS_STRING, ByteConverter::Compress(statuses)}};
}

Reply AddInvitedFriend(const Request& request) {
  Player player = request.Sender();
  std::optional<Player> inviter = OtherPlayer(request, FRIENDS_IDS_STRING);
  const bool added = inviter && !Lists(player.friends, inviter->profile.userId) && HasRoom(player.friends) &&
                     HasRoom(inviter->friends);
  if (added) {
    player.friends.push_back(inviter->profile.userId);
    inviter->friends.push_back(player.profile.userId);
    request.services.players.Save(player);
    request.services.players.Save(*inviter);
  }
  return wire::Object{{SFSCustom::RESULT, added}};
}

Reply SendFriendRequest(const Request& request) {
  const std::string& sender = request.session.UserId();
  std::optional<Player> receiver = OtherPlayer(request, RECEIVER_ID);
  const bool delivered = receiver && !Lists(receiver->friends, sender) &&
                         !Lists(receiver->friendRequestsFrom, sender) &&
                         HasRoom(receiver->friendRequestsFrom);
  if (delivered) {
    receiver->friendRequestsFrom.push_back(sender);
    request.services.players.Save(*receiver);
    request.EditSender([&](Player& player) {
      if (!Lists(player.friendRequestsTo, receiver->profile.userId) && HasRoom(player.friendRequestsTo)) {
        player.friendRequestsTo.push_back(receiver->profile.userId);
      }
    });
  }
  return wire::Object{{SFSCustom::RESULT, delivered}};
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

// The sender gets no reply: his client would show it as the opponent's line.
Reply ChatWithLastOpponent(const Request& request) {
  const int line = request.params.GetInt(CHAT_ID);
  if (line < 0 || line >= std::ssize(UIConstants::GameEndChatText)) throw Refused("there is no such line");
  const auto opponent = request.services.players.Find(request.Sender().lastOpponent);
  if (opponent && request.session.Is(opponent->lastOpponent)) {
    request.lobby.Push(opponent->profile.userId, GAME_END_CHAT, {{CHAT_ID, line}});
  }
  return std::nullopt;
}

}  // namespace server

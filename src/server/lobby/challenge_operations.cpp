#include "server/game/game_zone.h"
#include "server/lobby/challenges.h"
#include "server/lobby/lobby_zone.h"
#include "server/lobby/push_post.h"
#include "server/lobby/social.h"

namespace server {
namespace {

using namespace NetworkConstants;

constexpr int kHighestCategory = social::kBot;

// The id under `key`, which must be the sender's own.
std::string SenderUnder(const Request& request, std::string_view key) {
  const std::string userId = request.params.GetString(key);
  if (!request.session.Is(userId)) throw Refused("the challenge is not the sender's", Ack::Forbidden);
  return userId;
}

std::string OtherUnder(const Request& request, std::string_view key) {
  const std::string userId = request.params.GetString(key);
  if (request.session.Is(userId)) throw Refused("nobody challenges himself");
  return userId;
}

// Whether the player can be asked now: a bot always, a person while he is in the lobby and in no match.
bool IsFree(const Request& request, const Player& player) {
  return social::StatusOf(request, player) == UserStatusInfo::kOnline;
}

// A friend not in a match, on an install that a push reaches: one who is away is challenged by the push
// alone, and one whose game is open hears it from the lobby too, since his window may lie behind others.
bool IsReachedByPush(const Request& request, const Player& player) {
  return !player.isBot && social::StatusOf(request, player) != UserStatusInfo::kInMatch &&
         request.pushes.Reaches(player.pushToken);
}

bool IsAway(const Request& request, const Player& player) {
  return social::StatusOf(request, player) == social::kOffline;
}

bool MetLast(const Player& one, const Player& other) {
  return one.lastOpponent == other.profile.userId && other.lastOpponent == one.profile.userId;
}

}  // namespace

// "friend_challenged", and "rematch" after a match: the answer and the push to the friend are one message,
// told apart by the challenger's id. A friend who is in a match is not challenged, nor one who is away unless
// a push reaches his install: the push names the challenger, and the offer waits for its answer as ever.
Reply ChallengeFriend(const Request& request) {
  const std::string challengerId = SenderUnder(request, CHALLENGE_INITIATED_ID);
  const std::string challengedId = OtherUnder(request, CHALLENGED_ID);
  if (request.params.Contains(RECEIVER_TYPE)) {
    const int category = request.params.GetInt(RECEIVER_TYPE);
    if (category < 0 || category > kHighestCategory) throw Refused("there is no such friend category");
  }
  if (!request.challenges.MayOffer(challengerId)) throw Refused("he has taken back too many offers lately");
  const bool isRematch = request.params.GetString(DATABASE_OPERATION_TYPE) == REMATCH;
  const Player challenger = request.Sender();
  const std::optional<Player> challenged = request.services.players.Find(challengedId);
  if (!challenged) throw Refused("there is no such player");
  if (!social::AreFriends(challenger, challengedId) && !(isRematch && MetLast(challenger, *challenged))) {
    throw Refused("only a friend or the last opponent can be challenged");
  }

  const bool isPushed = !isRematch && IsReachedByPush(request, *challenged);
  const bool isAway = isPushed && IsAway(request, *challenged);
  const bool isFree = isAway || IsFree(request, *challenged);
  const Challenge* const challenge =
      isFree ? request.challenges.Offer(challengerId, challengedId, challenged->isBot) : nullptr;
  if (isFree && !challenge) throw Refused("a challenge between the two stands already");
  const wire::Object offer{{CHALLENGED_ID, challengedId},
                           {CHALLENGE_INITIATED_ID, challengerId},
                           {CHALLENGE_INITIATED_STATUS, challenge != nullptr},
                           {CHALLENGE_KEY, challenge ? challenge->key : ""}};
  request.lobby.Push(challengerId, FRIEND_CHALLENGED, offer);
  if (!challenge) return std::nullopt;
  if (isPushed) {
    // In seconds from now, so that the clock of the friend's device does not matter.
    const auto left = static_cast<int>(challenge->until - request.services.timeline.Now());
    request.pushes.Post(challenged->pushToken,
                        {{USER_ID, challengerId},
                         {"user_name", challenger.profile.userName},
                         {CHALLENGE_KEY, challenge->key},
                         {"challenge_lapses_in", std::to_string(left)}},
                        challenge->until);
  }
  if (isAway) return std::nullopt;
  if (!challenged->isBot) {
    request.lobby.Push(challengedId, FRIEND_CHALLENGED, offer);
    return std::nullopt;
  }
  // A bot takes up every challenge.
  const Challenge* const accepted = request.challenges.Accept(challengerId, challengedId);
  request.lobby.Push(challengerId, CHALLENGE_ACCEPTED,
                     {{CHALLENGED_ID, challengedId},
                      {CHALLENGE_INITIATED_ID, challengerId},
                      {CHALLENGE_ACCEPTED_STATUS, true},
                      {CHALLENGE_KEY, accepted->key},
                      {IS_ASYNC_BOT_CHALLENGING, false},
                      {CHALLENGED_STATUS, UserStatusInfo::kOnline}});
  return std::nullopt;
}

// Only the challenged can accept, while the offer stands and the challenger is still free to play. Both hear
// the outcome under the same key.
Reply AcceptChallenge(const Request& request) {
  const std::string challengedId = SenderUnder(request, CHALLENGED_ID);
  const std::string challengerId = OtherUnder(request, CHALLENGE_INITIATED_ID);
  const std::optional<Player> challenger = request.services.players.Find(challengerId);
  const bool isFree = challenger && IsFree(request, *challenger);
  if (!isFree) request.challenges.Withdraw(challengerId, challengedId);
  const Challenge* const accepted = isFree ? request.challenges.Accept(challengerId, challengedId) : nullptr;
  const wire::Object outcome{
      {CHALLENGED_ID, challengedId},
      {CHALLENGE_INITIATED_ID, challengerId},
      {CHALLENGE_ACCEPTED_STATUS, accepted != nullptr},
      {CHALLENGE_KEY, accepted ? accepted->key : ""},
      {IS_ASYNC_BOT_CHALLENGING, false},
      {CHALLENGED_STATUS, challenger ? social::StatusOf(request, *challenger) : social::kOffline}};
  if (accepted) request.lobby.Push(challengerId, CHALLENGE_ACCEPTED, outcome);
  return outcome;
}

// The one challenged turns an offer down, or the challenger takes his own back, as a rematch's does when its
// button goes. An offer that was accepted already stands: the popup's timer may run out after the accept.
Reply RejectChallenge(const Request& request) {
  const std::string challengerId = request.params.GetString(CHALLENGE_INITIATED_ID);
  const std::string challengedId = request.params.GetString(CHALLENGED_ID);
  if (request.session.Is(challengerId)) {
    request.challenges.TakeBack(challengerId, challengedId);
  } else if (request.session.Is(challengedId)) {
    request.challenges.Withdraw(challengerId, challengedId);
  } else {
    throw Refused("the challenge is not the sender's", Ack::Forbidden);
  }
  return wire::Object();
}

}  // namespace server

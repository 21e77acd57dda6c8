/*
 * Plays one person's side of match after match by answering the server's messages. Update lets the
 * client process its events; OnMessage keeps the latest turn and plans Shoot or Dive for a little
 * later, and Update runs that plan once it is due. Requests that have a reply go out through Ask,
 * and NoteReply adds the time each took to the crowd's samples. After a match the payout is
 * checked and the player joins again, unless the crowd is stopping.
 */
#include "bench/scripted_player.h"

#include "core/records/byte_converter.h"
#include "core/records/constants.h"
#include "core/records/protocol/match_protocol.h"
#include "core/records/protocol/sfs_custom.h"
#include "core/records/string_parser.h"
#include "match/rules/shot_keys.h"
#include "wire/keyed_record.h"

namespace {

using namespace NetworkConstants;
using namespace std::chrono_literals;

constexpr auto kPingPeriod = 2s;
constexpr auto kPatience = 10s;

}  // namespace

ScriptedPlayer::ScriptedPlayer(const wire::Address& address, std::string userId, Crowd& crowd,
                               std::optional<std::int64_t> coins)
    : userId(std::move(userId)),
      crowd(crowd),
      client(wire::Client::Connect(wire::ConnectOverTcp(address), SFSCustom::GAMEPLAY_ZONE)),
      coins(coins) {
  client->onConnection.Add(this, [this](bool connected) {
    // The callbacks only set the flag; Update decides whether a loss is counted or thrown.
    failed = !connected;
    if (connected) client->Login("");
  });
  client->onConnectionLost.Add(this, [this] { failed = true; });
  client->onLogin.Add(this, &ScriptedPlayer::Join);
  client->onRoomJoin.Add(this, [this] {
    // This reply arrives as a room join, not through OnMessage, so it is noted here.
    NoteReply(JOIN_ROOM);
    client->SendToRoom(PLAYER_JOINED, {});
  });
  client->onExtensionResponse.Add(this, &ScriptedPlayer::OnMessage);
}

void ScriptedPlayer::Update(Clock::time_point now) {
  if (IsDone()) return;
  client->ProcessEvents();
  if (failed && crowd.mayLoseConnections) {
    // Counted once per player: from now on IsDone() holds and Update returns at once.
    ++crowd.lost;
    return;
  }
  if (failed) throw std::runtime_error(userId + " lost his connection");
  for (const auto& [reply, asked] : awaited) {
    if (now - asked > kPatience) throw std::runtime_error(fmt::format("{} got no \"{}\"", userId, reply));
  }
  // Cleared before it is called, so that a plan runs once.
  if (planned && now >= plannedFor) (this->*std::exchange(planned, nullptr))();
  if (nextPing && now >= *nextPing) {
    nextPing = now + kPingPeriod;
    Ask(PING, {}, PING);
  }
}

void ScriptedPlayer::Ask(const std::string& command, wire::Object params, const std::string& reply) {
  // An entry already waiting stays as it is, so asking again for the same reply does not restart
  // its patience.
  awaited.emplace(reply, Clock::now());
  client->SendToRoom(command, std::move(params));
}

void ScriptedPlayer::NoteReply(const std::string& reply) {
  const auto asked = awaited.extract(reply);
  // A message this player did not ask for, such as the striker's shot reaching the keeper, has no
  // entry and adds no sample.
  if (asked) crowd.replyMs.Add((Clock::now() - asked.mapped()) / 1.0ms);
}

void ScriptedPlayer::Plan(Action action, float earliest, float latest) {
  planned = action;
  plannedFor =
      Clock::now() + std::chrono::round<Clock::duration>(1.0s * crowd.random.Range(earliest, latest));
}

void ScriptedPlayer::OnMessage(const wire::Extension& message) {
  const std::string& command = message.command;
  NoteReply(command);
  if (command == OPPONENT_JOINED) {
    client->SendToRoom(READY, {});
  } else if (command == START) {
    ++crowd.playing;
    nextPing = Clock::now() + kPingPeriod;
  } else if (command == SWITCH_TURN) {
    // Stored before anything is planned: IsStriker() and ForThisTurn() both read it.
    turn = ByteConverter::DecompressByteArrayToObject<SwitchTurn>(message.params.GetBytes(Tags::JSON));
    if (IsStriker()) Plan(&ScriptedPlayer::Shoot, 0.5f, 2.5f);
  } else if (command == STRIKER_RESPONSE && !IsStriker()) {
    Plan(&ScriptedPlayer::Dive, 0.9f, 1.4f);
  } else if (command == GAME_END) {
    --crowd.playing;
    nextPing.reset();
    // Kept for CheckBalance, which runs only when the payout arrives.
    won = message.params.GetInt(Tags::GAME_WON_BY_PLAYER_ID) == client->MySelf().playerId;
    Ask(UPDATE_DATA, {{USER_ID, userId}}, UPDATE_LEVEL_AND_BAGS);
  } else if (command == UPDATE_LEVEL_AND_BAGS) {
    ++crowd.finished;
    CheckBalance(message.params);
    client->SendToRoom(GO_HOME, {});
    // Looked at only between matches, so a match under way is played to its end.
    if (crowd.stopping) {
      stopped = true;
    } else {
      Join();
    }
  }
}

void ScriptedPlayer::CheckBalance(const wire::Object& payout) {
  if (!coins) return;
  const int tier = 1;
  // With 1000 coins, were the stake 100 and the prize 180, a win should leave 1080 and a loss 900.
  const std::int64_t expected = *coins - Constants::TIER_COST[tier] + (won ? Constants::TIER_PRIZE[tier] : 0);
  const auto changes =
      base::FromJson<std::vector<UserInfoKeyWise>>(base::ParseJson(payout.GetString(UPDATED_INFO_KEY_WISE)));
  const auto balance = std::ranges::find(changes, "currentCoins", &UserInfoKeyWise::path);
  // A payout that names no balance gives -1. The reported balance becomes the next starting point,
  // so one difference is not counted again after later matches.
  coins = balance == changes.end() ? -1 : balance->data.get<std::int64_t>();
  crowd.unbalanced += *coins != expected;
}

wire::Object ScriptedPlayer::ForThisTurn(wire::Object params) const {
  return params.Put(Tags::TURN_COUNT, turn.turnCount).Put(Tags::ROUND_COUNT, turn.roundCount);
}

void ScriptedPlayer::Join() {
  Ask(JOIN_ROOM, {{USER_ID, userId}, {GROUP_ID, Constants::TIER_GROUP_IDS[1]}}, JOIN_ROOM);
}

void ScriptedPlayer::Shoot() {
  const StrikerInputValues swipe{.drawSpeed = crowd.random.Range(1.5f, 3.0f),
                                 .ballFinalPos = {crowd.random.Range(-3.0f, 3.0f), 1, Constants::GoalZPlane},
                                 .shotType = SHOT_TYPES::MID_AIR};
  std::vector<int> moves;
  // Uses the first move on offer; with none, the list is sent empty.
  if (!turn.availableMoves.empty()) moves.push_back(turn.availableMoves.front().consumableId);
  Ask(STRIKER_RESPONSE, ForThisTurn(wire::WriteKeys(swipe).Put(Tags::MOVE_USED, moves)), STRIKER_RESPONSE);
}

void ScriptedPlayer::Dive() {
  const KeeperInputValues swipe{.endPosition = {crowd.random.Range(-40.0f, 40.0f), 20},
                                .swipeTime = crowd.random.Range(0.1f, 0.5f)};
  Ask(KEEPER_RESPONSE, ForThisTurn(wire::WriteKeys(swipe)), KEEPER_RESPONSE);
}

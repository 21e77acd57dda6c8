/*
 * Sends pings and turns the replies, or their absence, into events. SinglePing times one round
 * trip, while StartPing runs a cycle that waits, sends and waits again. A reply restarts the cycle
 * and a missing one counts as a miss. The field type tells which kind of reply is expected, and a
 * reply that comes while it is empty is dropped.
 */
#include "net/connection/ping.h"

#include "ads_analytics/analytics/loading_screen_events.h"
#include "core/records/constants.h"
#include "core/records/protocol/match_protocol.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/protocol/sfs_custom.h"
#include "core/scenes/game_scene_manager.h"
#include "net/connection/smart_fox_connection.h"

REGISTER_BEHAVIOUR(Ping);

namespace {

bool IsInMatch() { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }

// Twenty seconds without a reply: a slow link answers long before that, late as it may be.
constexpr int kMissesBeforeSilence = 5;

}  // namespace

void Ping::SinglePing() {
  EndPing();
  type = PING_TYPE::SINGLE;
  sentAt = engine::Now();
  SmartFoxConnection::Send(NetworkConstants::PING);
}

void Ping::StartPing() {
  // Repeat alone keeps the count, which is why a miss goes there and a reply comes here.
  missedInARow = 0;
  Repeat();
}

void Ping::Repeat() {
  EndPing();
  type = PING_TYPE::REPEATED;
  StartRoutine(Cycle());
}

void Ping::EndPing() {
  StopAllRoutines();
  type.reset();
}

engine::Routine Ping::Cycle() {
  co_await engine::Seconds(Constants::PING_CYCLE);
  // A player who quits the match hears of no end to it.
  if (!SmartFoxConnection::IsConfiguredFor(SFSCustom::GAMEPLAY_ZONE)) co_return;
  SmartFoxConnection::SendToRoom(NetworkConstants::PING);
  co_await engine::Seconds(Constants::PING_CYCLE);
  // Must stay the last step, as it replaces this cycle with a new one.
  PingNotReceived();
}

void Ping::PingNotReceived() {
  base::log::Info("Ping not received");
  Repeat();
  // Outside the match scene the cycle goes on, but misses are neither counted nor announced.
  if (!IsInMatch()) return;
  playerConnected.SafeInvoke(false);
  if (++missedInARow >= kMissesBeforeSilence) {
    // A miss spans two waits, one before the ping and one for its reply.
    base::log::Warning("The server has answered no ping for {} seconds",
                       missedInARow * 2 * Constants::PING_CYCLE);
    // Stops the cycle that Repeat has just started, before listeners hear of the silence.
    EndPing();
    serverSilent.SafeInvoke();
  }
}

void Ping::PingReceived(const wire::Object& params) {
  if (type == PING_TYPE::SINGLE) {
    type.reset();
    const std::int64_t milliseconds = (engine::Now() - sentAt).count();
    base::log::Debug("Elapsed: Ping{}", milliseconds);
    FirebaseUtilsUI::LoadingScreenEvents::PingEvent(milliseconds);
  } else if (type == PING_TYPE::REPEATED) {
    StartPing();
    if (!IsInMatch()) return;
    using enum PING_STATUS;
    const auto player = static_cast<PING_STATUS>(params.GetInt(NetworkConstants::PING_STATE_PLAYER));
    const auto opponent = static_cast<PING_STATUS>(params.GetInt(NetworkConstants::PING_STATE_OPPONENT));
    // Any status other than these three counts as connected.
    const bool isAway = opponent == OPPONENT_LOW_NETWORK || opponent == OPPONENT_DISCONNECTED ||
                        opponent == OPPONENT_MINIMISED;
    base::log::Debug("Ping opponent response {}", isAway ? "True" : "False");
    opponentConnected.SafeInvoke(!isAway);
    if (player == PLAYER_CONNECTED) playerConnected.SafeInvoke(true);
  }
}

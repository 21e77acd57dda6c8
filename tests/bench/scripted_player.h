#pragma once

#include <chrono>
#include <map>

#include "base/random.h"
#include "bench/samples.h"
#include "core/records/protocol/switch_turn.h"
#include "wire/client.h"

// Plays match after match over TCP as briskly as a person could, and times every request that has a reply.
class ScriptedPlayer : public base::Tracked {
 public:
  using Clock = std::chrono::steady_clock;

  // What all players share.
  struct Crowd {
    base::Random random{2};
    Samples replyMs;
    int playing = 0;
    int finished = 0;
    // Once set, nobody starts another match.
    bool stopping = false;
    // Players whose balance after a match was not what it was before, less the stake, plus the prize if won.
    int unbalanced = 0;
    // Players who lost their connection, when that is allowed.
    int lost = 0;
    bool mayLoseConnections = false;
  };

  // With `coins`, the player's balance, every match's payout is checked against it.
  ScriptedPlayer(const wire::Address& address, std::string userId, Crowd& crowd,
                 std::optional<std::int64_t> coins = {});

  // Throws std::runtime_error when the connection has failed, unless the crowd allows it, or a request has
  // gone unanswered.
  void Update(Clock::time_point now);
  // Whether it lost its connection, or finished its last match once the crowd was stopping.
  bool IsDone() const { return failed || stopped; }

 private:
  using Action = void (ScriptedPlayer::*)();

  void Ask(const std::string& command, wire::Object params, const std::string& reply);
  void NoteReply(const std::string& reply);
  void Plan(Action action, float earliest, float latest);
  void OnMessage(const wire::Extension& message);
  bool IsStriker() const { return turn.turnId == client->MySelf().playerId; }
  wire::Object ForThisTurn(wire::Object params) const;

  void CheckBalance(const wire::Object& payout);
  void Join();
  void Shoot();
  void Dive();

  std::string userId;
  Crowd& crowd;
  std::shared_ptr<wire::Client> client;
  bool failed = false;
  std::map<std::string, Clock::time_point> awaited;  // By the name of the reply: when it was asked for.
  Action planned = nullptr;
  Clock::time_point plannedFor;
  std::optional<Clock::time_point> nextPing;
  SwitchTurn turn;
  std::optional<std::int64_t> coins;
  bool won = false;
  bool stopped = false;
};

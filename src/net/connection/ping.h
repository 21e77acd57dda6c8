#pragma once

#include <optional>

#include "core/utils/singleton.h"

namespace wire {
class Object;
}

// Measures the way to the server once at login, and during a match keeps asking how both players are
// connected.
class Ping final : public Singleton<Ping> {
 public:
  enum class PING_TYPE { SINGLE, REPEATED };

  void SinglePing();
  void StartPing();
  // A reply that is still on its way is ignored.
  void EndPing();
  void PingReceived(const wire::Object& params);

  // What the cycle finds out while the match is on screen.
  base::Event<bool> playerConnected;
  base::Event<bool> opponentConnected;
  // The server has answered no ping for so long that the connection is taken for lost, though it has not
  // closed: a link that carries nothing any more, on a phone, can stay open for many minutes.
  base::Event<> serverSilent;

 private:
  engine::Routine Cycle();
  void Repeat();
  void PingNotReceived();

  std::optional<PING_TYPE> type;  // Absent while no reply is expected.
  int missedInARow = 0;
  base::TimePoint sentAt;
};

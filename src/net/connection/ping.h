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

 private:
  engine::Routine Cycle();
  void PingNotReceived();

  std::optional<PING_TYPE> type;  // Absent while no reply is expected.
  base::TimePoint sentAt;
};

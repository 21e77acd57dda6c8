#pragma once

#include <memory>

#include "base/clock.h"
#include "wire/transport.h"

namespace wire {

// A connection in memory, which can be slowed down and cut. Take each of its two ends once; they may outlive
// the pipe, but not its clock.
class Pipe {
 public:
  explicit Pipe(const base::Clock& clock);

  std::unique_ptr<Transport> ClientEnd();
  std::unique_ptr<Transport> ServerEnd();

  // What the server sends from now on takes this long to arrive. Bytes never overtake each other.
  void DelayReplies(double seconds);
  // Ends the stream at both ends, losing whatever is on its way.
  void Cut();

 private:
  struct Lane;
  class End;

  std::shared_ptr<Lane> toServer;
  std::shared_ptr<Lane> toClient;
};

}  // namespace wire

/*
 * Joins two transports in memory through two one-way lanes, each outgoing for one end and incoming
 * for the other. Send queues a packet with its due time, and Receive hands over what is due. The
 * ends share ownership of the lanes and can outlive the Pipe, but the clock must outlive them.
 */
#include "wire/pipe.h"

#include <deque>

namespace wire {

// One direction of the pipe.
struct Pipe::Lane {
  struct Packet {
    base::TimePoint due;
    base::Bytes bytes;
  };

  explicit Lane(const base::Clock& clock) : clock(clock) {}

  const base::Clock& clock;
  std::chrono::milliseconds delay{0};
  std::deque<Packet> packets;
  bool closed = false;
};

class Pipe::End final : public Transport {
 public:
  End(std::shared_ptr<Lane> in, std::shared_ptr<Lane> out) : in(std::move(in)), out(std::move(out)) {}
  // Queued packets stay, so the other end can still read them before its HasEnded turns true.
  ~End() override { in->closed = out->closed = true; }

  void Send(base::ByteView bytes) override {
    if (!out->closed) out->packets.push_back({out->clock.Now() + out->delay, {bytes.begin(), bytes.end()}});
  }

  base::Bytes Receive() override {
    base::Bytes arrived;
    // Only the front is tested, so a packet sent later with a shorter delay waits its turn and the
    // order is kept.
    for (auto& packets = in->packets; !packets.empty() && packets.front().due <= in->clock.Now();
         packets.pop_front()) {
      arrived.insert(arrived.end(), packets.front().bytes.begin(), packets.front().bytes.end());
    }
    return arrived;
  }

  bool HasEnded() const override { return in->closed && in->packets.empty(); }

 private:
  std::shared_ptr<Lane> in;
  std::shared_ptr<Lane> out;
};

Pipe::Pipe(const base::Clock& clock)
    : toServer(std::make_shared<Lane>(clock)), toClient(std::make_shared<Lane>(clock)) {}

std::unique_ptr<Transport> Pipe::ClientEnd() { return std::make_unique<End>(toClient, toServer); }
std::unique_ptr<Transport> Pipe::ServerEnd() { return std::make_unique<End>(toServer, toClient); }

void Pipe::DelayReplies(double seconds) {
  toClient->delay = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

void Pipe::Cut() {
  for (const auto& lane : {toServer, toClient}) {
    lane->closed = true;
    // Unlike an end's destructor, this drops undelivered packets, so HasEnded turns true at once
    // on both ends.
    lane->packets.clear();
  }
}

}  // namespace wire

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace wire {

// One end of a stream of bytes. It is polled and never calls back. Destroying it closes the stream, after
// what was sent has gone out.
class Transport {
 public:
  virtual ~Transport() = default;

  // Bytes sent while the stream is still opening wait until it is open.
  virtual void Send(base::ByteView bytes) = 0;
  // What has arrived since the last call.
  virtual base::Bytes Receive() = 0;
  // Whether the stream has ended, or could not be opened, and has nothing left to receive.
  virtual bool HasEnded() const = 0;
};

struct Address {
  std::string host;
  std::uint16_t port = 0;

  // Reads "host", "host:port" or "[IPv6]:port".
  static std::optional<Address> Parse(std::string_view text, std::uint16_t defaultPort);
  bool operator==(const Address&) const = default;
};

// Starts to open a TCP connection, which makes progress while the program's event loop runs.
std::unique_ptr<Transport> ConnectOverTcp(const Address& address);

}  // namespace wire

#pragma once

#include <stdexcept>
#include <string>

#include "core/records/protocol/sfs_custom.h"

namespace server {

// The "ack_message" of a lobby reply.
enum class Ack {
  Success = SFSCustom::SUCCESS_ACK_CODE,
  BadRequest = 400,
  Forbidden = 403,
  Fault = 500,
  Unknown = 501,
  OldVersion = SFSCustom::VERSION_ACK_CODE,
};

// A request that is turned down. The connection stays open.
class Refused : public std::runtime_error {
 public:
  explicit Refused(const std::string& reason, Ack ack = Ack::BadRequest) : runtime_error(reason), ack(ack) {}

  Ack ack;
};

}  // namespace server

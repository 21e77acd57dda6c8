/*
 * Binds a connection to one user id and gathers the encoded frames that wait to be sent to it.
 * Identify checks the id, and asks `admits` about it, before storing it; UserId then hands it out
 * until the account is retired. Notify adds to the output only while the session is open, which is
 * why Dismiss has to speak before it closes.
 */
#include "server/sessions/session.h"

#include <fmt/format.h>

#include "core/records/protocol/network_constants.h"
#include "wire/frame.h"

namespace server {
namespace {

constexpr std::size_t kLongestUserId = 128;

// Refusing empty text matters to Identify, which reads an empty userId as none bound yet.
bool IsUserId(std::string_view text) {
  const auto isVisibleAscii = [](char letter) { return letter > ' ' && letter <= '~'; };
  return !text.empty() && text.size() <= kLongestUserId && std::ranges::all_of(text, isVisibleAscii);
}

}  // namespace

std::string Session::Name() const { return fmt::format("Guest#{}", id); }

void Session::Identify(const wire::Object& params, std::string_view key) {
  if (!params.Contains(key)) return;
  const std::string presented = params.GetString(key);
  if (!IsUserId(presented)) throw Refused("the user id is malformed");
  if (userId.empty()) {
    if (admits && !admits(presented))
      throw Refused("too many new players come from its address", Ack::Forbidden);
    userId = presented;
  }
  if (userId != presented) throw Refused("the connection belongs to another user", Ack::Forbidden);
}

const std::string& Session::UserId() const {
  if (userId.empty()) throw Refused("no user id was given");
  if (retired) throw Refused("the account is deleted", Ack::Forbidden);
  return userId;
}

void Session::Notify(const wire::Notice& notice) {
  if (closed) return;
  const base::Bytes frame = wire::EncodeFrame(wire::WriteNotice(notice), kCompressionThreshold);
  output.insert(output.end(), frame.begin(), frame.end());
}

void Session::Dismiss(wire::Disconnected::Reason reason) {
  Notify(wire::Disconnected{reason});
  Close();
}

}  // namespace server

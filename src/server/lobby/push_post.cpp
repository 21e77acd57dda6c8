#include "server/lobby/push_post.h"

#include <algorithm>

#include "base/log.h"
#include "base/record.h"

namespace server {
namespace {

constexpr std::size_t kLongestToken = 256;

}  // namespace

bool IsPlainToken(std::string_view token) {
  return !token.empty() && token.size() <= kLongestToken && std::ranges::all_of(token, [](char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
  });
}

bool PushPost::Reaches(std::string_view token) const { return !root.empty() && IsPlainToken(token); }

void PushPost::Post(std::string token, std::map<std::string, std::string> data) {
  if (Reaches(token)) waiting.push_back({std::move(token), std::move(data)});
}

void PushPost::Deliver(base::TimePoint now, base::Random& random) {
  for (Letter& letter : std::exchange(waiting, {})) {
    // Named by the time first, so that a reader takes them in the order that they were sent.
    const base::Path file =
        root / letter.token / fmt::format("{:016}-{}.json", base::ToUnixMilliseconds(now), random.Uuid());
    const base::Json message{{"from", "football-server"}, {"data", letter.data}};
    if (!base::WriteFile(file, message.dump())) base::log::Warning("A push could not be delivered");
  }
}

}  // namespace server

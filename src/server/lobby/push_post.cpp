#include "server/lobby/push_post.h"

#include <algorithm>

#include "base/log.h"
#include "base/record.h"

namespace server {
namespace {

constexpr std::size_t kLongestToken = 256;
constexpr double kDroppingSeconds = 60;

}  // namespace

bool IsPlainToken(std::string_view token) {
  return !token.empty() && token.size() <= kLongestToken && std::ranges::all_of(token, [](char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
  });
}

PushPost::~PushPost() {
  for (const Delivered& push : delivered) TakeBack(push);
}

bool PushPost::Reaches(std::string_view token) const { return !root.empty() && IsPlainToken(token); }

void PushPost::Post(std::string token, std::map<std::string, std::string> data, Moment lapses) {
  if (!Reaches(token) || timeline.Now() < droppingUntil) return;
  // Nobody reads that folder: the install is closed for good, or the token was made up.
  if (UnreadIn(token) >= kMostUnread) {
    base::log::Warning("A push was not written: its folder holds {} unread already", kMostUnread);
    return;
  }
  waiting.push_back({std::move(token), std::move(data), lapses});
}

void PushPost::Deliver(base::Random& random) {
  const Moment now = timeline.Now();
  std::erase_if(delivered, [&](const Delivered& push) {
    if (push.lapses > now) return false;
    TakeBack(push);
    return true;
  });
  for (Letter& letter : std::exchange(waiting, {})) {
    if (timeline.Now() < droppingUntil) continue;
    // Named by the time first, so that a reader takes them in the order that they were sent.
    const base::Path file =
        FolderOf(letter.token) /
        fmt::format("{:016}-{}.json", base::ToUnixMilliseconds(timeline.Date()), random.Uuid());
    const base::Json message{{"from", "football-server"}, {"data", letter.data}};
    if (base::WriteFile(file, message.dump())) {
      delivered.push_back({file, letter.lapses});
    } else {
      base::log::Warning("A push could not be delivered; those of the next minute are dropped");
      droppingUntil = timeline.Now() + kDroppingSeconds;
    }
  }
}

int PushPost::UnreadIn(const std::string& token) const {
  int unread = static_cast<int>(std::ranges::count(waiting, token, &Letter::token));
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(token), error)) {
    unread += entry.path().extension() == ".json";
  }
  return unread;
}

// What a reader took is gone already; a folder that still holds something is left as it is.
void PushPost::TakeBack(const Delivered& delivered) {
  std::error_code error;
  std::filesystem::remove(delivered.file, error);
  std::filesystem::remove(delivered.file.parent_path(), error);
}

}  // namespace server

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/random.h"
#include "server/timeline.h"

namespace server {

// Pushes to the installs of players who are away. Each message is one JSON file in the subfolder of the
// push root that the install's token names; the game and its notifier watch their own, and take what they
// find. The root is the owner's setting, never a client's, and a token names a folder only when it is a plain
// word.
//
// A push is of use only while its offer stands, so one that nobody took is taken back when the offer lapses,
// with the folder if that leaves it empty, and a folder that holds `kMostUnread` already takes no more. So
// whatever tokens and offers clients make up, the root holds no more than the pushes of the offers that
// stand.
class PushPost {
 public:
  static constexpr int kMostUnread = 8;

  PushPost(base::Path root, const Timeline& timeline) : root(std::move(root)), timeline(timeline) {}
  // The offers end with the server, and so do their pushes.
  ~PushPost();
  PushPost(const PushPost&) = delete;
  PushPost& operator=(const PushPost&) = delete;

  // Whether a push can reach the install with this token.
  bool Reaches(std::string_view token) const;
  // Held until Deliver, so that it goes out with the replies, after the commit, or not at all. `lapses` is
  // when its offer does.
  void Post(std::string token, std::map<std::string, std::string> data, Moment lapses);
  // Writes what was posted, and takes back what has lapsed. When a push cannot be written, those of the next
  // minute are dropped without a try, so that the log says so once a minute however fast clients challenge.
  void Deliver(base::Random& random);

 private:
  struct Letter {
    std::string token;
    std::map<std::string, std::string> data;
    Moment lapses = 0;
  };
  struct Delivered {
    base::Path file;
    Moment lapses = 0;
  };

  base::Path FolderOf(std::string_view token) const { return root / token; }
  int UnreadIn(const std::string& token) const;
  static void TakeBack(const Delivered& delivered);

  base::Path root;
  const Timeline& timeline;
  std::vector<Letter> waiting;
  std::vector<Delivered> delivered;
  Moment droppingUntil = 0;
};

// Letters, digits, '-' and '_', and not too long: no separator, no dot, nothing that leaves the root.
bool IsPlainToken(std::string_view token);

}  // namespace server

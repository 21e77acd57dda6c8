#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "base/random.h"

namespace server {

// Pushes to the installs of players who are away. Each message is one JSON file in the subfolder of the
// push root that the install's token names; the game and its notifier watch their own. The root is the
// owner's setting, never a client's, and a token names a folder only when it is a plain word.
class PushPost {
 public:
  explicit PushPost(base::Path root) : root(std::move(root)) {}

  // Whether a push can reach the install with this token.
  bool Reaches(std::string_view token) const;
  // Held until Deliver, so that it goes out with the replies, after the commit, or not at all.
  void Post(std::string token, std::map<std::string, std::string> data);
  // Writes what was posted. A folder that cannot be written loses its message, with a warning.
  void Deliver(base::TimePoint now, base::Random& random);

 private:
  struct Letter {
    std::string token;
    std::map<std::string, std::string> data;
  };

  base::Path root;
  std::vector<Letter> waiting;
};

// Letters, digits, '-' and '_', and not too long: no separator, no dot, nothing that leaves the root.
bool IsPlainToken(std::string_view token);

}  // namespace server

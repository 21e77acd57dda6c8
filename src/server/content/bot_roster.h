#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace server {

// What bots are called and look like: bots.json.
struct BotRoster {
  // A character and the names that suit it.
  struct Body {
    std::string model, hair;
    int kitType = 0;
    std::vector<std::string> names;
    // For each name, the number of its picture among the search reel's.
    std::vector<int> portraits;

    RECORD_FIELDS(model, hair, kitType, names, portraits)
  };

  // Clothes that go together.
  struct Kit {
    std::string shirt, pant, socks;

    RECORD_FIELDS(shirt, pant, socks)
  };

  std::vector<Body> bodies;
  std::vector<Kit> kits;

  RECORD_FIELDS(bodies, kits)
};

// The id that a bot of the roster has as a stored player, and as his picture's name: "bot-" and the name in
// small letters, a hyphen for each run of other characters.
std::string BotId(std::string_view name);

}  // namespace server

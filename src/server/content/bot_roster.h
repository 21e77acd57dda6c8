#pragma once

#include <string>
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

}  // namespace server

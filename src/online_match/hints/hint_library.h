#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"

// A gameplay tip. One that teaches a skill is discarded for good once the player has shown that skill.
struct Hint {
  std::string_view key;
  // The preference that counts how often the skill was shown; empty for a permanent tip.
  std::string_view condition;
  int threshold = 0;

  bool IsDiscarded() const;
  // In the language of the moment.
  std::string GetDescription() const;
  bool operator==(const Hint&) const = default;
};

// Ten tips each, none twice and none that is discarded, in a random order.
namespace HintLibrary {

std::vector<Hint> GetLoadingScreenHints(base::Random& random);
std::vector<Hint> GetMatchmakingScreenHints(base::Random& random);

}  // namespace HintLibrary

#pragma once

#include <string_view>

#include "wire/value.h"

namespace GamePlay {

class FootballGame;

// Hands each of the server's commands to the match client's receiver for it.
class CommandProcessor {
 public:
  explicit CommandProcessor(FootballGame& game) : game(game) {}

  // An unknown command is logged and dropped.
  void ProcessesCommand(std::string_view cmd, const wire::Object& params) const;

 private:
  FootballGame& game;
};

}  // namespace GamePlay

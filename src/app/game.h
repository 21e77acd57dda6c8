#pragma once

#include "app/command_line.h"
#include "app/server_link.h"
#include "engine/runtime.h"

namespace app {

// The whole game, wired up: the engine, the outside services and the first scene, which loads with the first
// frames. The program and the tests differ only in the clock and the random source that they give it.
class Game {
 public:
  // Throws when the data folder cannot be made or the stand-in server cannot start.
  Game(const LaunchOptions& options, const base::Clock& clock, base::Random& random, bool headless = false);
  ~Game();

  engine::Runtime& Runtime() { return runtime; }

 private:
  engine::Runtime runtime;
  ServerLink serverLink;
};

}  // namespace app

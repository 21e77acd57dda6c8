#pragma once

#include "base/random.h"
#include "server/config.h"
#include "server/content/catalogues.h"
#include "server/content/content.h"
#include "server/players/player_store.h"
#include "server/progression/boards.h"
#include "server/timeline.h"

namespace server {

// What both zones work with. The server owns all of it and outlives them.
struct Services {
  const Config& config;
  const Content& content;
  const Catalogues& catalogues;
  PlayerStore& players;
  Boards& boards;
  const Timeline& timeline;
  base::Random& random;
};

}  // namespace server

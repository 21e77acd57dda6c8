#include "monkey.h"

#include <gtest/gtest.h>

#include "core/records/protocol/network_constants.h"
#include "errands.h"
#include "reply_mangler.h"
#include "support/game/driven_server.h"

namespace {

GameDriver::Options OptionsFor(int seed) {
  return {.seed = static_cast<std::uint64_t>(seed),
          .hasConsented = seed % 3 != 0,
          .offersFreeRewards = seed % 2 == 0,
          .offersDailyRewards = seed % 2 == 1};
}

TEST(Monkey, AlwaysFindsItsWayHome) {
  ForEachSeed(3, 4, [](int seed, double seconds) {
    GameDriver game(OptionsFor(seed));
    Monkey monkey(game, seed);
    monkey.ChoosePlayer();
    for (;; monkey.SetOut()) {
      monkey.Romp();
      errands::GoHome(game);
      if (monkey.Seconds() >= seconds) break;
    }
    fmt::print("Seed {} played {}\n", seed, monkey.Summary());
  });
}

TEST(Monkey, SurvivesMangledReplies) {
  ForEachSeed(3, 4, [](int seed, double seconds) {
    GameDriver game(OptionsFor(seed));
    Monkey monkey(game, seed);
    monkey.ChoosePlayer();
    base::Random random(seed);
    int mangled = 0;
    float chance = 0;
    const auto mangle = [&](wire::Extension& reply) {
      // Most of what the server says is an answer to a ping.
      if (reply.command == NetworkConstants::PING && random.Chance(0.9f)) return;
      if (random.Chance(chance)) {
        ++mangled;
        const std::string path = MangleReply(reply.params, random);
        base::log::Debug("Mangled {}{}", reply.command, path);
      }
    };
    for (;; errands::GoSearching(game)) {
      chance = random.Range(0.2f, 0.9f);
      game.Server().onReply = mangle;
      monkey.Romp();
      // What the lobby says at the login is shown at home and used in the next match.
      if (random.Chance(0.5f)) {
        game.Server().DropConnections();
        monkey.Romp();
      }
      // A client that has been told nonsense may be at a loss, but a new connection must put it right.
      game.Server().onReply = nullptr;
      game.Server().DropConnections();
      game.Wait(1);
      errands::GoHome(game);
      if (monkey.Seconds() >= seconds) break;
    }
    EXPECT_GT(mangled, 0);
    fmt::print("Seed {} with {} replies mangled played {}\n", seed, mangled, monkey.Summary());
  });
}

}  // namespace

#include <cstdio>
#include <cstdlib>

#include "app/game.h"

int main(int argc, char** argv) {
  try {
    const app::CommandLine command = app::ParseCommandLine({argv, argv + argc});
    if (!command.help.empty()) {
      fmt::print("{}", command.help);
      return EXIT_SUCCESS;
    }
    const base::SystemClock clock;
    base::Random random = base::Random::FromEntropy();
    app::Game(command.options, clock, random).Runtime().Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "football: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

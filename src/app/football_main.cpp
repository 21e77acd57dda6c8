/*
 * Runs the program from arguments to exit code: it prints help, hands an invite link to a game
 * already running, or plays. Exceptions from any of these steps end in one line on stderr and a
 * failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/game.h"
#include "app/local_services.h"
#include "platform/sharing/local_sharing.h"

namespace {

// Without one, Qt would abort and advise a reinstallation.
void RequireDisplay() {
  // One of the three is enough; a variable that is set but empty does not count.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (const char* value = std::getenv(variable); value && *value) return;
  }
  throw std::runtime_error("There is no display to open a window on: DISPLAY is not set.");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const app::CommandLine command = app::ParseCommandLine({argv, argv + argc});
    if (!command.help.empty()) {
      fmt::print("{}", command.help);
      return EXIT_SUCCESS;
    }
    // This comes before the display check, since handing over a link opens no window. If no
    // running game takes it, this one starts with it.
    if (!command.options.openLink.empty() &&
        platform::LocalInviteLinks::HandToRunningGame(command.options.dataFolder, command.options.openLink)) {
      return EXIT_SUCCESS;
    }
    RequireDisplay();
    const base::SystemClock clock;
    base::Random random = base::Random::FromEntropy();
    // The game is a temporary, destroyed at the end of this statement and so before the
    // notifications are handed over. The clock and the random source outlive it.
    app::Game(command.options, clock, random).Runtime().Run();
    app::HandOverNotifications(command.options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "football: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

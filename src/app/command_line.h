#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/math.h"
#include "wire/transport.h"

namespace app {

// What the player, or a test, chooses about a run of the game.
struct LaunchOptions {
  base::Path dataFolder;
  std::optional<glm::ivec2> windowSize;
  // A developer scene to open instead of the game.
  std::string scene;
  // What stands for the cloud. It outlives the data folder, as an account outlives an install.
  base::Path cloudFolder;
  // In place of the setting.
  std::optional<wire::Address> server;
  // What a tapped notification hands the game, as an Android launch intent carries it: the push
  // notification's extras, and the id of the local notification.
  std::string notificationJsonData;
  std::optional<int> notificationId;
  std::optional<int> localNotificationId;
  // In place of any address: for tests, which join the game to a server in memory.
  std::function<std::unique_ptr<wire::Transport>()> dialer;
  // The program and its arguments as they were given, to start the game again with.
  std::vector<std::string> arguments;
  // An invite link that the game is opened with.
  std::string openLink;
};

struct CommandLine {
  LaunchOptions options;
  // Set when the player asked for it: print it and stop.
  std::string help;
};

// Throws std::invalid_argument with one line for the player.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
glm::ivec2 ParseWindowSize(std::string_view text);
wire::Address ParseServerAddress(std::string_view text);

}  // namespace app

#pragma once

#include "app/command_line.h"

namespace app {

// Installs the implementation of each outside service that does its job on this machine.
// The data folder is made by then. The links that the games of this machine share lie in the folder that
// holds it.
void InstallLocalServices(const LaunchOptions& options);

// Once the game has ended: starts football-notifier to show the notifications still pending and the
// challenges pushed while the game is closed, unless notifications are off, or none are pending and the
// install has no push token.
// `game` is the program that a click starts, by default this one.
void HandOverNotifications(const LaunchOptions& options, base::Path game = {});

}  // namespace app

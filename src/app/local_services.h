#pragma once

#include "app/command_line.h"

namespace app {

// Installs the implementation of each outside service that does its job on this machine.
// The data folder is made by then.
void InstallLocalServices(const LaunchOptions& options);

}  // namespace app

#pragma once

namespace app {

// Installs the implementation of each outside service that does its job on this machine.
void InstallLocalServices();

}  // namespace app

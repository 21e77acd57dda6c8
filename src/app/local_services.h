#pragma once

#include "base/files.h"

namespace app {

// Installs the implementation of each outside service that does its job on this machine.
void InstallLocalServices(const base::Path& cloudFolder);

}  // namespace app

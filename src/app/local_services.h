#pragma once

#include "base/files.h"

namespace app {

// Installs the implementation of each outside service that does its job on this machine.
// The links that the games of this machine share lie in the folder that holds `dataFolder`.
void InstallLocalServices(const base::Path& cloudFolder, const base::Path& dataFolder);

}  // namespace app

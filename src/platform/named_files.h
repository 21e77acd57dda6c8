#pragma once

#include <string_view>

#include "base/files.h"

namespace platform {

// The file in `folder` for a name from outside. Whatever the name holds, it is a file of that very folder.
base::Path FileNamed(const base::Path& folder, std::string_view name);

}  // namespace platform

#pragma once

// For the layers that use Qt; game code cannot include this.

#include <QtCore/QString>
#include <string_view>

namespace base {

inline QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), std::ssize(utf8)); }

}  // namespace base

#include "platform/named_files.h"

#include <QtCore/QByteArray>

base::Path platform::FileNamed(const base::Path& folder, std::string_view name) {
  // The ending keeps "." and ".." from naming a folder.
  return folder / (QByteArray(name.data(), std::ssize(name)).toPercentEncoding().toStdString() + ".bin");
}

/*
 * Reads and writes whole files through Qt. Both writers share OpenAndWrite, then add the step that
 * completes the write: a commit for a replacement, a flush for an append. A failure in either part
 * ends in ReportFailure, whose false becomes the result.
 */
#include "base/files.h"

#include <QFile>
#include <QSaveFile>

#include "base/log.h"
#include "base/qt_strings.h"

namespace base {
namespace {

bool OpenAndWrite(QFileDevice& file, QIODevice::OpenMode mode, const Path& path, std::string_view content) {
  // Taken only so that create_directories does not throw; a folder that could not be made shows up
  // as a failed open.
  std::error_code reportedByOpen;
  std::filesystem::create_directories(path.parent_path(), reportedByOpen);
  return file.open(mode) && file.write(content.data(), std::ssize(content)) == std::ssize(content);
}

bool ReportFailure(const QFileDevice& file) {
  log::Error("Cannot write {}: {}", file.fileName().toStdString(), file.errorString().toStdString());
  return false;
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
  QFile file(ToQString(path.native()));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::string content = file.readAll().toStdString();
  // readAll returns what it got before an error, so only this check tells a partial read from a
  // short file.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return content;
}

bool WriteFile(const Path& path, std::string_view content) {
  QSaveFile file(ToQString(path.native()));
  return (OpenAndWrite(file, QIODevice::WriteOnly, path, content) && file.commit()) || ReportFailure(file);
}

bool AppendToFile(const Path& path, std::string_view content) {
  QFile file(ToQString(path.native()));
  return (OpenAndWrite(file, QIODevice::Append, path, content) && file.flush()) || ReportFailure(file);
}

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Path AssetsFolder() { return ProgramFolder() / "assets"; }

}  // namespace base

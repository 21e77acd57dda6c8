/*
 * Writes a shell script that records its arguments, one to a line, and reads that record back. The
 * script runs in another process, so a test polls for the record with WaitInRealTime.
 */
#include "support/launch_recorder.h"

#include <thread>

#include "base/text.h"

LaunchRecorder::LaunchRecorder(const base::Path& folder)
    : program(folder / "football"), record(folder / "football-arguments.txt") {
  // Written whole before it is renamed into place, so that it is never read half written.
  base::WriteFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.native() + ".part' && mv '" +
                               record.native() + ".part' '" + record.native() + "'\n");
  // A file just written is not executable by default.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

std::optional<std::vector<std::string>> LaunchRecorder::Arguments() const {
  const auto text = base::ReadFile(record);
  if (!text) return std::nullopt;
  std::vector<std::string> arguments;
  for (const auto line : base::Split(*text, '\n')) {
    // Skips the blank piece after the last newline, and empty arguments with it.
    if (!line.empty()) arguments.emplace_back(line);
  }
  return arguments;
}

bool WaitInRealTime(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!condition() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Asked once more, so a condition met during the last sleep still counts.
  return condition();
}

#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"

// A program that stands for the game which a click on a notification starts: it writes down the arguments
// that it was given.
class LaunchRecorder {
 public:
  // The program, named `football`, in this folder.
  explicit LaunchRecorder(const base::Path& folder);

  const base::Path& Program() const { return program; }
  // Those of its last start, once it has been started.
  std::optional<std::vector<std::string>> Arguments() const;

 private:
  base::Path program;
  base::Path record;
};

// Polls the condition in real time, as the programs that a test starts live in it.
bool WaitInRealTime(const std::function<bool()>& condition, std::chrono::milliseconds patience);

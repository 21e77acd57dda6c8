#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace base::log {

// An error is something the program expects and survives, such as a damaged file. A fault is a bug: an
// exception that reached the frame loop, or a broken template. Any fault fails a test.
enum class Level { Debug, Info, Warning, Error, Fault };

// Control characters and the like in the message are written as escapes, so one message is one line.
void Write(Level level, std::string_view message);

// Messages below this level are not printed. It starts at Info.
void SetThreshold(Level level);

// Passes every message, whatever the threshold, to `listener` as well. An empty function ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

// What one source, such as a client, may still have written: a line at a time, refilled with time. While it
// is charged (`Charging`), the thread's information and warnings count against it; those past it are left
// out, and the next one that it lets through says how many were. Errors and faults always get through.
struct Quota {
  double lines = 0;
  double at = 0;  // When it was last refilled, in its owner's seconds.
  int leftOut = 0;
};

class Charging {
 public:
  // Refills `quota` by a line every `secondsPerLine` since it was last, up to `mostLines`.
  Charging(Quota& quota, double now, double mostLines, double secondsPerLine);
  Charging(const Charging&) = delete;
  ~Charging();

 private:
  Quota* previous;
};

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Runs `action`; an exception that leaves it is logged as a fault of `what` and goes no further.
template <class Action>
void Guard(std::string_view what, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Write(Level::Fault, fmt::format("{}: {}", what, error.what()));
  }
}

}  // namespace base::log

/*
 * Sends each message to the console and to an optional listener, after counting it against the
 * calling thread's quota if one is charged. Charging sets that quota for its own lifetime, and
 * Write spends from it. Threshold, listener and console are shared by all threads under one mutex.
 */
#include "base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

#include "base/text.h"

namespace base::log {
namespace {

struct Log {
  // Recursive, because the listener is called with the lock held and may itself log.
  std::recursive_mutex mutex;
  Level threshold = Level::Info;
  std::function<void(Level, std::string_view)> listener;
  spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

  Log() {
    console.set_level(spdlog::level::debug);
    console.set_pattern("%T.%e %^%l%$: %v");
  }
};

// Never destroyed: destructors of other statics may still log.
Log& TheLog() {
  static Log* const log = new Log;
  return *log;
}

// Indexed by Level, so the order must match the enumeration.
constexpr spdlog::level::level_enum kConsoleLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                        spdlog::level::warn, spdlog::level::err,
                                                        spdlog::level::critical};

thread_local Quota* charged = nullptr;

}  // namespace

void Write(Level level, std::string_view text) {
  // Messages quote what clients and files say, which must not be able to forge a line of its own.
  std::string message = Escaped(text);
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  // Comes before the threshold, so a message that is too low to print still uses up a line.
  if (charged && level > Level::Debug && level < Level::Error) {
    if (charged->lines < 1) {
      ++charged->leftOut;
      return;
    }
    charged->lines -= 1;
    if (charged->leftOut > 0) {
      message +=
          fmt::format(" ({} earlier lines of the same source left out)", std::exchange(charged->leftOut, 0));
    }
  }
  if (level >= log.threshold) log.console.log(kConsoleLevels[static_cast<int>(level)], message);
  if (log.listener) log.listener(level, message);
}

Charging::Charging(Quota& quota, double now, double mostLines, double secondsPerLine)
    : previous(std::exchange(charged, &quota)) {
  // With 1 line left at second 100, 2 seconds per line and room for 10, a refill at 106 gives 4. A
  // clock that went back adds nothing.
  quota.lines = std::min(mostLines, quota.lines + std::max(0.0, now - quota.at) / secondsPerLine);
  quota.at = now;
}

// Restoring the outer quota lets charges nest, provided they end in reverse order on the same
// thread.
Charging::~Charging() { charged = previous; }

void SetThreshold(Level level) {
  const std::scoped_lock lock(TheLog().mutex);
  TheLog().threshold = level;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock lock(TheLog().mutex);
  TheLog().listener = std::move(listener);
}

}  // namespace base::log

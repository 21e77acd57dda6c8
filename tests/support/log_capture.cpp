/*
 * Makes a logged fault fail the running test, through a listener that a LogCapture swaps for one
 * that also keeps each message; its destructor puts the plain check back.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/log.h"

namespace {

void FailOnFault(base::log::Level level, std::string_view message) {
  if (level == base::log::Level::Fault) ADD_FAILURE() << "A fault was logged: " << message;
}

}  // namespace

void FailTestsOnFaults() { base::log::SetListener(FailOnFault); }

LogCapture::LogCapture(Faults faults) {
  base::log::SetListener([this, faults](base::log::Level level, std::string_view message) {
    messages.emplace_back(message);
    if (faults == kFaultsFail) FailOnFault(level, message);
  });
}

// The capturing listener holds `this`, so it must be replaced before the messages are destroyed.
LogCapture::~LogCapture() { FailTestsOnFaults(); }

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      messages, [&](const std::string& message) { return message.find(text) != message.npos; }));
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

void FailTestsOnFaults();

// Records the log while it lives. Faults still fail the test, unless they are expected.
class LogCapture {
 public:
  enum Faults { kFaultsFail, kFaultsExpected };

  explicit LogCapture(Faults faults = kFaultsFail);
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

  // How many messages contain `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

 private:
  std::vector<std::string> messages;
};

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/log.h"
#include "support/log_capture.h"

// Any fault in the log fails the test that caused it. FOOTBALL_LOG=1 shows the whole log.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  base::log::SetThreshold(std::getenv("FOOTBALL_LOG") ? base::log::Level::Debug : base::log::Level::Error);
  // The game picks its language from the device, which must not differ between machines.
  setenv("LC_ALL", "C.UTF-8", 1);
  unsetenv("LANGUAGE");
  FailTestsOnFaults();
  return RUN_ALL_TESTS();
}

// Qt, Mesa and fontconfig keep caches until the process ends; memory growth is the benchmark's business.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

#include "app/command_line.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

TEST(CommandLine, ReadsItsOptions) {
  const auto options = app::ParseCommandLine({"football", "--size", "390x844", "--data-dir", "here"}).options;
  EXPECT_EQ(options.windowSize, glm::ivec2(390, 844));
  EXPECT_EQ(options.dataFolder, "here");
  EXPECT_THAT(app::ParseCommandLine({"football", "--help"}).help, HasSubstr("--scene"));
}

TEST(CommandLine, ABadOptionGetsOneLineThatNamesIt) {
  for (const std::string bad :
       {"--fast", "--size=big", "--size=10x10", "--size=400x800x2", "--scene=../x", "stray"}) {
    const std::string culprit = bad.substr(bad.find_last_of("=-") + 1);
    EXPECT_THAT(
        [&] {
          app::ParseCommandLine({"football", bad});
        },
        testing::ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr(culprit), Not(HasSubstr("\n")))));
  }
}

}  // namespace

/*
 * Checks how command line arguments become options, both as two words and joined by an equals
 * sign. Bad arguments must end in an exception whose message is a single line naming the culprit.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

TEST(CommandLine, ReadsItsOptions) {
  const auto options = app::ParseCommandLine({"football", "--size", "390x844", "--data-dir", "here"}).options;
  EXPECT_EQ(options.windowSize, glm::ivec2(390, 844));
  EXPECT_EQ(options.dataFolder, "here");
  EXPECT_THAT(app::ParseCommandLine({"football", "--help"}).help, HasSubstr("--scene"));
  EXPECT_EQ(app::ParseCommandLine({"football", "--open-link", "https://x.example/a"}).options.openLink,
            "https://x.example/a");
}

TEST(CommandLine, NamesAServerAndGivesEachDataFolderACloudBesideIt) {
  const auto options =
      app::ParseCommandLine({"football", "--server", "10.0.0.2", "--data-dir", "/a/b/"}).options;
  // No port was given, so 9933 is filled in.
  EXPECT_EQ(options.server, (wire::Address{"10.0.0.2", 9933}));
  // The closing slash is dropped before the suffix is added; otherwise the cloud folder would lie
  // inside the data folder.
  EXPECT_EQ(options.cloudFolder, "/a/b-cloud");
}

TEST(CommandLine, ABadOptionGetsOneLineThatNamesIt) {
  for (const std::string bad : {"--fast", "--size=big", "--size=10x10", "--size=400x800x2", "--scene=../x",
                                "--server=host:x", "--open-link=nolink", "stray"}) {
    // Takes what follows the last "=" or "-": "10x10" from "--size=10x10", "fast" from "--fast".
    // For "stray" find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole word.
    const std::string culprit = bad.substr(bad.find_last_of("=-") + 1);
    EXPECT_THAT(
        [&] {
          app::ParseCommandLine({"football", bad});
        },
        testing::ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr(culprit), Not(HasSubstr("\n")))));
  }
}

}  // namespace

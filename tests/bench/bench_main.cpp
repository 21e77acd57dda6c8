#include <cstdlib>

#include "base/log.h"
#include "bench/figures.h"
#include "bench/own_process.h"

namespace {

struct Group {
  std::string_view name;
  void (*report)();
  // Or only when named.
  bool byDefault = true;
};

constexpr Group kGroups[] = {{"frames", ReportFrames},
                             {"still", ReportStill},
                             {"start", ReportStart},
                             {"memory", ReportMemory},
                             {"server", ReportServer},
                             {"soak", ReportSoak},
                             {"peers", ReportPeers, /*byDefault=*/false},
                             {"match", ReportPeerMatch, /*byDefault=*/false},
                             {"tail", ReportTail, /*byDefault=*/false}};

std::vector<Group> GroupsNamed(const std::vector<std::string_view>& names) {
  std::vector<Group> groups;
  if (names.empty()) {
    std::ranges::copy_if(kGroups, std::back_inserter(groups), &Group::byDefault);
    return groups;
  }
  for (const std::string_view name : names) {
    const Group* const group = std::ranges::find(kGroups, name, &Group::name);
    if (group == std::end(kGroups))
      throw std::invalid_argument(fmt::format(
          "\"{}\" is none of frames, still, start, memory, server, soak, peers, match and tail", name));
    groups.push_back(*group);
  }
  return groups;
}

}  // namespace

int main(int argc, char** argv) {
  base::log::SetThreshold(base::log::Level::Error);
  setenv("LC_ALL", "C.UTF-8", 1);
  // Takes the display's own cap off.
  setenv("QSG_NO_VSYNC", "1", 1);
  try {
    for (const Group& group : GroupsNamed({argv + 1, argv + argc})) {
      // For a profiler that follows no fork.
      if (std::getenv("FOOTBALL_BENCH_IN_PROCESS")) {
        group.report();
        continue;
      }
      MeasureInOwnProcess([&] {
        group.report();
        return 0;
      });
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "football-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "bench/drawing.h"
#include "bench/figures.h"
#include "core/records/ui_constants.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/result_flows.h"

namespace {

constexpr int kMatches = 20;
constexpr int kBaselineMatch = 2;
// Twice a second of game time shows every screen and effect, and keeps the run short.
constexpr int kFramesBetweenPictures = 30;
constexpr float kSecondsToSettle = 5;
constexpr int kMostPopups = 5;

// A line of the kernel's account of this process, such as "VmRSS:".
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error(fmt::format("The kernel does not report {}", field));
}

int OpenSockets() {
  return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/fd"),
                                                [](const auto& file) { return file.is_socket(); }));
}

struct Holdings {
  explicit Holdings(GameDriver& game)
      : census(game.Runtime().TakeCensus()), sockets(OpenSockets() + game.Server()->ConnectionCount()) {}

  double megabytes = Megabytes("VmRSS:");
  engine::Runtime::Census census;
  // The driver's connections are pipes in memory, each of which stands for a socket.
  int sockets;
};

// The bot wins now and then against the best play; either result screen serves here.
void PlayToTheEnd(GameDriver& game, Outcome outcome) {
  try {
    PlayMatch(game, outcome);
  } catch (const std::runtime_error&) {
    if (!IsMatchOver()) throw;
  }
}

// A full row of bags, as after the first few wins: home then shows the same row at every count, and the
// growth figures measure what the matches leave behind rather than a row that fills up.
void FillBagSlots(server::Player& player) {
  std::vector<BagDetailsContent>& bags = player.profile.bagDetails.bags;
  bags.resize(UIConstants::TOTAL_BAG_SLOT);
  for (int slot = 0; slot < UIConstants::TOTAL_BAG_SLOT; ++slot) {
    bags[slot] = {.tier_type = 1,
                  .bagId = fmt::format("bench-bag-{}", slot + 1),
                  .bagName = "Basic Bag",
                  .bagType = "BASIC",
                  .locked_status = BagDetailsContent::kLocked,
                  .cost = "18",
                  .maxCoinReward = 300,
                  .lifetimeBagPosition = slot + 1};
  }
  player.profile.bagDetails.bagsCount = UIConstants::TOTAL_BAG_SLOT;
  player.profile.totalNumOfBagsReceived = UIConstants::TOTAL_BAG_SLOT;
}

void PlayAndGoHome(GameDriver& game, Outcome outcome) {
  EnterMatch(game);
  PlayToTheEnd(game, outcome);
  WatchRewards(game);
  GoHomeFromResult(game);
  game.Wait(kSecondsToSettle);
  for (int popups = 0; popups < kMostPopups && !game.CanTap("playButton"); ++popups) {
    game.PressBack();
    game.Wait(1);
  }
  // Under FOOTBALL_SCREENSHOTS, what stands in the way.
  if (!game.CanTap("playButton")) game.Screenshot("memory_no_play_button");
}

// Where the memory is at home after each match, in MB: resident (anonymous, and the pages of files such as
// the libraries), and the allocator's heap in use, freed but kept, and mapped on its own.
void TraceMatch(GameDriver& game, int match) {
  const struct mallinfo2 heap = mallinfo2();
  constexpr double kMegabyte = 1 << 20;
  fmt::print(stderr,
             "match {} resident {:.1f} anonymous {:.1f} files {:.1f} in_use {:.1f} kept {:.1f} mapped {:.1f}"
             " objects {}\n",
             match, Megabytes("VmRSS:"), Megabytes("RssAnon:"), Megabytes("RssFile:"),
             heap.uordblks / kMegabyte, heap.fordblks / kMegabyte, heap.hblkhd / kMegabyte,
             game.Runtime().TakeCensus().objects);
}

}  // namespace

void ReportMemory() {
  GameDriver game({.hasWindow = true});
  game.onFrame = [frame = 0]() mutable {
    if (frame++ % kFramesBetweenPictures == 0) DrawGame();
  };
  ReachHome(game, [](server::Player& player) {
    player.profile.currentCoins = 100'000;
    FillBagSlots(player);
  });

  std::optional<Holdings> baseline;
  for (int match = 1; match <= kMatches; ++match) {
    try {
      PlayAndGoHome(game, match % 2 == 1 ? Outcome::Win : Outcome::Lose);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("Match {}: {}", match, error.what()));
    }
    if (match == kBaselineMatch) baseline.emplace(game);
    if (std::getenv("FOOTBALL_BENCH_MEMORY_TRACE")) TraceMatch(game, match);
    // A heap profiler's record then ends with what is alive at home after that match.
    if (const char* last = std::getenv("FOOTBALL_BENCH_MEMORY_STOP"); last && std::atoi(last) == match) {
      std::fflush(nullptr);
      _exit(EXIT_SUCCESS);
    }
  }

  const Holdings last(game);
  Report("peak_mb", Megabytes("VmHWM:"));
  Report("growth_mb", last.megabytes - baseline->megabytes);
  Report("growth_objects", last.census.objects - baseline->census.objects);
  Report("growth_routines", last.census.routines - baseline->census.routines);
  Report("growth_sockets", last.sockets - baseline->sockets);
  Report("resident_mb", last.megabytes);
  Report("resident_libraries_mb", Megabytes("RssFile:"));
}

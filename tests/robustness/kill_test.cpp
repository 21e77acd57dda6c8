#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "errands.h"
#include "monkey.h"
#include "support/game/login_flows.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

using DataManager::UIData::playerDetails;

constexpr int kKills = 4;
constexpr char kCounterKey[] = "Counter";

// What the game had been told, or had saved, by the time it was killed. It lies in memory shared with it.
struct Acknowledged {
  std::atomic<bool> hasStarted;
  std::atomic<int> matches;
  std::atomic<int> counter;
};

[[noreturn]] void PlayForEver(const GameDriver::Options& options, Acknowledged& acknowledged) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  base::log::SetThreshold(base::log::Level::Fault);
  GameDriver game(options);
  // With a preference changing as often as the game speaks, many kills come in the middle of a write.
  game.Server().onRequest = [&](const std::string&) {
    acknowledged.matches = std::max<int>(acknowledged.matches, playerDetails.totalMatchPlayed);
    engine::prefs::SetInt(kCounterKey, acknowledged.counter + 1);
    engine::prefs::Save();
    ++acknowledged.counter;
  };
  acknowledged.hasStarted = true;
  Monkey monkey(game, options.seed);
  for (game.Frames(2);; monkey.Romp()) {
    errands::GoHome(game);
    errands::GoSearching(game);
  }
}

// So many milliseconds after it has started and the player has played `matches`.
void KillInMidPlay(const GameDriver::Options& options, Acknowledged& acknowledged, int matches,
                   int milliseconds) {
  acknowledged.hasStarted = false;
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) [&]() noexcept { PlayForEver(options, acknowledged); }();
  int status = 0;
  while (!acknowledged.hasStarted || acknowledged.matches < matches) {
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "The game ended by itself";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself";
}

// The server runs in the game's process, so each kill ends both.
TEST(Kill, AtAnyMomentLosesNothingAcknowledgedAndLeavesFilesThatLoad) {
  ForEachSeed(1, 0, [](int seed, double) {
    const TemporaryFolder data, scratch;
    // A killed game cannot remove its temporary files.
    setenv("TMPDIR", scratch.Path().c_str(), 1);
    void* const shared =
        mmap(nullptr, sizeof(Acknowledged), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Acknowledged& acknowledged = *new (shared) Acknowledged{};
    GameDriver::Options options{.dataFolder = data.Path()};
    RunInOwnProcess([&] {
      GameDriver game(options);
      ReachHome(game, [](server::Player& player) { player.Earn(100'000); });
    });

    base::Random random(seed);
    for (int kills = 0; kills < kKills; ++kills) {
      options.seed = random.Range(0, 1'000'000);
      const bool afterAMatch = kills % 2 == 1;
      ASSERT_NO_FATAL_FAILURE(KillInMidPlay(options, acknowledged, acknowledged.matches + afterAMatch,
                                            random.Range(0, afterAMatch ? 50 : 1500)));
      RunInOwnProcess([&] {
        const LogCapture log;
        GameDriver game(options);
        WaitForHome(game);
        EXPECT_EQ(playerDetails.userId, kKnownUserId);
        EXPECT_GE(playerDetails.totalMatchPlayed, acknowledged.matches);
        EXPECT_EQ(game.Server()->FindPlayer(kKnownUserId).value().heldStake, 0);
        EXPECT_GE(engine::prefs::GetInt(kCounterKey), acknowledged.counter);
        for (const char* complaint : {"Cannot read", "damaged", "Error loading"}) {
          EXPECT_FALSE(log.Contains(complaint)) << complaint;
        }
      });
    }
    fmt::print("Seed {} was killed {} times in {} matches\n", seed, kKills, acknowledged.matches.load());
  });
}

}  // namespace

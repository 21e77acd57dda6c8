#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "bench/drawing.h"
#include "bench/figures.h"
#include "bench/own_process.h"
#include "bench/samples.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/temporary_folder.h"

// Two open games beside a match, one after the other in this run, each in a window of the game's size on the
// same software renderer and held to the same 60 frames a second. Each is timed from outside: the processor
// time of its whole process over a stretch of frames, the time each frame took to make, and its peak memory.

namespace {

constexpr int kFramesASecond = 60;
constexpr const char* kWindowSize = "540x960";
// A peer has left its loading screens once this many frames in a row came each within kMostGap of the last.
constexpr int kFramesToBeUnderWay = 10;
constexpr std::int64_t kMostGap = 1'500'000'000;
constexpr double kSecondsToSettle = 5;
constexpr double kSecondsMeasured = 20;
constexpr double kMostSecondsToLoad = 300;

struct Figures {
  double processorMs = 0;
  Samples frames;
  double peakMb = 0;
};

void ReportAs(const std::string& name, const Figures& figures) {
  Report(name + "_cpu_ms", figures.processorMs);
  Report(name + "_frame_ms", figures.frames.Median());
  Report(name + "_p99_ms", figures.frames.Percentile(99));
  Report(name + "_frames", figures.frames.Count());
  Report(name + "_peak_mb", figures.peakMb);
}

using Clock = std::chrono::steady_clock;

double ProcessorSeconds(pid_t process) {
  std::ifstream file(fmt::format("/proc/{}/stat", process));
  std::string line;
  std::getline(file, line);
  // The fields after the program's name, which is in brackets and may hold spaces.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 14; ++i) fields >> field;
  double user = 0, system = 0;
  if (!(fields >> user >> system)) throw std::runtime_error("The kernel does not report a peer's time");
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMegabytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("The kernel does not report a peer's memory");
}

struct Frame {
  std::int64_t endedAt = 0;
  double ms = 0;
};

std::vector<Frame> FramesIn(const base::Path& file) {
  std::vector<Frame> frames;
  std::ifstream lines(file);
  for (std::int64_t ended = 0, nanoseconds = 0; lines >> ended >> nanoseconds;)
    frames.push_back({ended, static_cast<double>(nanoseconds) / 1e6});
  return frames;
}

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Peer {
  std::string name;
  std::string program;
  std::vector<std::string> arguments;
  // Writes its settings into the fresh home folder.
  void (*prepare)(const base::Path& home) = nullptr;
};

// Plays it with the frame clock (frame_clock.cpp) loaded into it, and measures once it is under way.
Figures Measure(const Peer& peer) {
  if (access(peer.program.c_str(), X_OK) != 0)
    throw std::runtime_error(fmt::format("{} is not installed: run ./dev bench peers", peer.program));
  const TemporaryFolder home;
  if (peer.prepare) peer.prepare(home.Path());
  const base::Path frameFile = home.Path() / "frames";

  std::vector<std::string> environment = {"HOME=" + home.Path().string(),
                                          "LD_PRELOAD=" FRAME_CLOCK_LIBRARY,
                                          "FRAME_CLOCK_FILE=" + frameFile.string(),
                                          fmt::format("FRAME_CLOCK_HZ={}", kFramesASecond),
                                          "SDL_AUDIODRIVER=dummy",
                                          "ALSOFT_DRIVERS=null",
                                          "LC_ALL=C.UTF-8"};
  if (const char* display = getenv("DISPLAY")) environment.push_back(fmt::format("DISPLAY={}", display));
  if (const char* authority = getenv("XAUTHORITY"))
    environment.push_back(fmt::format("XAUTHORITY={}", authority));
  std::vector<char*> argv{const_cast<char*>(peer.program.c_str())};
  for (const std::string& argument : peer.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  std::fflush(nullptr);
  const pid_t process = fork();
  if (process < 0) throw std::runtime_error("Cannot start a peer");
  if (process == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  const auto stop = [&] {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  };

  const auto loading = Clock::now();
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (waitpid(process, nullptr, WNOHANG) == process)
      throw std::runtime_error(fmt::format("{} ended before it was measured", peer.name));
    const std::vector<Frame> frames = FramesIn(frameFile);
    const auto steady = [&] {
      if (std::ssize(frames) <= kFramesToBeUnderWay) return false;
      for (auto frame = frames.end() - kFramesToBeUnderWay; frame != frames.end(); ++frame) {
        if (frame->endedAt - (frame - 1)->endedAt > kMostGap) return false;
      }
      return MonotonicNanoseconds() - frames.back().endedAt < kMostGap;
    };
    if (steady()) break;
    if (Milliseconds(Clock::now() - loading) > kMostSecondsToLoad * 1000) {
      stop();
      throw std::runtime_error(fmt::format("{} did not get under way", peer.name));
    }
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(kSecondsToSettle));

  const std::int64_t began = MonotonicNanoseconds();
  const double processorBefore = ProcessorSeconds(process);
  std::this_thread::sleep_for(std::chrono::duration<double>(kSecondsMeasured));
  const double processorAfter = ProcessorSeconds(process);
  const std::int64_t ended = MonotonicNanoseconds();
  Figures figures;
  figures.peakMb = PeakMegabytes(process);
  stop();

  for (const Frame& frame : FramesIn(frameFile)) {
    if (frame.endedAt > began && frame.endedAt <= ended) figures.frames.Add(frame.ms);
  }
  figures.processorMs = 1000 * (processorAfter - processorBefore) / figures.frames.Count();
  return figures;
}

// Its title scene: a level replayed behind the menu.
void PrepareNeverball(const base::Path& home) {
  std::filesystem::create_directories(home / ".neverball");
  std::ofstream(home / ".neverball/neverballrc") << "fullscreen 0\nwidth 540\nheight 960\n";
}

const Peer kNeverball{
    .name = "Neverball", .program = "/usr/games/neverball", .arguments = {}, .prepare = PrepareNeverball};

// A race of four karts that drive themselves, with the effects that a software renderer cannot afford off.
const Peer kSuperTuxKart{
    .name = "SuperTuxKart",
    .program = "/usr/games/supertuxkart",
    .arguments = {"--windowed", fmt::format("--screensize={}", kWindowSize), "--no-start-screen",
                  "--track=lighthouse", "--numkarts=4", "--laps=9", "--profile-laps=9",
                  "--disable-dynamic-lights", "--disable-glow", "--disable-bloom", "--disable-light-shaft",
                  "--disable-dof", "--disable-motion-blur", "--disable-mlaa", "--disable-ssao",
                  "--disable-ibl", "--shadows=0", "--disable-hd-textures"}};

double ProcessorMsOfThisProcess() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

// A match, from the first kick to the last banner, held to the same pace as the peers.
Figures MeasureMatch() {
  GameDriver game({.hasWindow = true});
  const auto period = std::chrono::nanoseconds(1'000'000'000 / kFramesASecond);
  Clock::time_point due{};
  Figures figures;
  enum class Stage { Before, Measuring, Over } stage = Stage::Before;
  double processorAtStart = 0;
  game.onFrame = [&] {
    const FrameCost drawing = DrawGame();
    if (stage == Stage::Before && !IsMatchOver() && TurnNumber() > 0 && FlightTime() > 0) {
      stage = Stage::Measuring;
      processorAtStart = ProcessorMsOfThisProcess();
    } else if (stage == Stage::Measuring && IsMatchOver()) {
      stage = Stage::Over;
      figures.processorMs = (ProcessorMsOfThisProcess() - processorAtStart) / figures.frames.Count();
    }
    if (stage == Stage::Measuring) figures.frames.Add(Milliseconds(game.lastFrameTime) + drawing.elapsed);
    const auto now = Clock::now();
    due = now - due < period ? due + period : now + period;
    std::this_thread::sleep_until(due);
  };
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 5; });
  game.Wait(3);
  EnterMatch(game);
  PlayMatch(game, Outcome::Win);
  if (stage != Stage::Over) throw std::runtime_error("The match was not measured");
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) figures.peakMb = kilobytes / 1024;
  }
  return figures;
}

}  // namespace

void ReportPeers() {
  // The game in a process of its own, which then leaves the machine to the peers.
  const double match = MeasureInOwnProcess([] {
    const Figures figures = MeasureMatch();
    ReportAs("peers_match", figures);
    return figures.processorMs;
  });
  const Figures neverball = Measure(kNeverball);
  ReportAs("neverball_title", neverball);
  const Figures race = Measure(kSuperTuxKart);
  ReportAs("supertuxkart_race", race);
  Report("match_to_neverball_cpu", match / neverball.processorMs);
  Report("match_to_supertuxkart_cpu", match / race.processorMs);
}

void ReportPeerMatch() { ReportAs("peers_match", MeasureMatch()); }

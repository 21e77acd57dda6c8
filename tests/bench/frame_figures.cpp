#include "bench/drawing.h"
#include "bench/figures.h"
#include "bench/samples.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"

namespace {

constexpr float kSecondsToSettle = 3;
constexpr float kSecondsAtHome = 10;
// The blank view is sampled in between, so that whatever else the machine does weighs on both alike.
constexpr int kFramesBetweenBlanks = 60;
constexpr int kBlanksInARow = 12;

// The frames of one part of the game, and those of the blank view meanwhile.
class Stretch {
 public:
  void Add(double logicMs, FrameCost drawing, BlankView& blankView) {
    logic.Add(logicMs);
    frames.Add(logicMs + drawing.elapsed);
    processor.Add(logicMs + drawing.processor);
    logicSum += logicMs;
    frameSum += logicMs + drawing.elapsed;
    if (frames.Count() % kFramesBetweenBlanks != 0) return;
    for (int i = 0; i < kBlanksInARow; ++i) {
      const FrameCost cost = blankView.Draw();
      blanks.Add(cost.elapsed);
      blankProcessor.Add(cost.processor);
    }
  }

  void ReportAs(const std::string& name) const {
    Report(name + "_frame_ratio", frames.Median() / blanks.Median());
    Report(name + "_frame_ms", frames.Median());
    Report(name + "_frame_cpu_ms", processor.Median());
    Report(name + "_blank_ms", blanks.Median());
    Report(name + "_blank_cpu_ms", blankProcessor.Median());
    Report(name + "_logic_ms", logic.Median());
    Report(name + "_frames", frames.Count());
  }

  const Samples& Frames() const { return frames; }
  double LogicShare() const { return logicSum / frameSum; }

 private:
  Samples frames, logic, processor, blanks, blankProcessor;
  double logicSum = 0;
  double frameSum = 0;
};

}  // namespace

void ReportFrames() {
  GameDriver game({.hasWindow = true});
  BlankView blankView;
  Stretch home, match;
  Stretch* measured = nullptr;
  game.onFrame = [&] {
    const FrameCost drawing = DrawGame();
    if (!measured && !IsMatchOver() && TurnNumber() > 0 && FlightTime() > 0) measured = &match;
    if (measured) measured->Add(Milliseconds(game.lastFrameTime), drawing, blankView);
  };

  // Past his first matches, which have neither weather nor stoppers.
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 5; });
  game.Wait(kSecondsToSettle);
  measured = &home;
  game.Wait(kSecondsAtHome);
  measured = nullptr;
  home.ReportAs("home");

  EnterMatch(game);
  PlayMatch(game, Outcome::Win);
  match.ReportAs("match");
  Report("match_p99_ratio", match.Frames().Percentile(99) / match.Frames().Median());
  Report("match_p99_ms", match.Frames().Percentile(99));
  Report("match_slowest_ms", match.Frames().Percentile(100));
  Report("logic_share", match.LogicShare());
}

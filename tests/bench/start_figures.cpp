/*
 * Times how long the game takes to show its first texts, and compares that with a blank view's
 * first frame. Each start runs in a process of its own, so none profits from what an earlier one
 * loaded.
 */
#include "bench/drawing.h"
#include "bench/figures.h"
#include "bench/own_process.h"
#include "bench/samples.h"
#include "engine/internal/qt_start.h"
#include "support/game/game_driver.h"

namespace {

// Odd, so the median is a true middle: index 3 of the seven sorted times.
constexpr int kStarts = 7;

double StartBlankView() {
  const auto began = std::chrono::steady_clock::now();
  const auto qt = engine::internal::StartQt(/*headless=*/false);
  BlankView view;
  view.Draw();
  return Milliseconds(std::chrono::steady_clock::now() - began);
}

// An empty window does not count: the frame must show the loading screen.
double StartGame() {
  const auto began = std::chrono::steady_clock::now();
  GameDriver game({.hasWindow = true});
  game.onFrame = DrawGame;
  game.WaitUntil([&] { return !game.VisibleTexts().empty(); });
  return Milliseconds(std::chrono::steady_clock::now() - began);
}

}  // namespace

void ReportStart() {
  Samples blank, game;
  // Taking turns spreads a slow spell of the machine over both kinds.
  for (int i = 0; i < kStarts; ++i) {
    blank.Add(MeasureInOwnProcess(StartBlankView));
    game.Add(MeasureInOwnProcess(StartGame));
  }
  Report("first_frame_ratio", game.Median() / blank.Median());
  Report("first_frame_ms", game.Median());
  Report("first_blank_frame_ms", blank.Median());
}

#include <QtQuick/private/qquickwindow_p.h>

#include <QEvent>
#include <QQuickWindow>
#include <ctime>

#include "bench/drawing.h"
#include "bench/figures.h"
#include "bench/samples.h"
#include "engine/internal/stage.h"
#include "support/game/login_flows.h"
#include "support/game/matchmaking_flows.h"

namespace {

constexpr float kSecondsToSettle = 3;
constexpr float kSecondsOnScreen = 10;

// Keeps the window from drawing itself when it asks to be drawn: the bench draws it, as the running game
// would, only after a frame that changed an item. Each of the bench's own draws asks for another, which the
// window would otherwise draw at the next frame, changed or not.
class UpdateWatch : public QObject {
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// A screen left alone: draws only the frames the window asks for, as the running game would, and
// reports the processor time a frame (game and drawing) and the share of frames drawn. That time is the whole
// stretch's divided by its frames, as the peers' is: where only some frames draw, a median would be the cost
// of one kind of frame or of the other.
void MeasureStill(GameDriver& game, const std::string& name) {
  QQuickWindow& window = engine::internal::Stage::Get().Window();
  UpdateWatch watch;
  window.installEventFilter(&watch);
  game.Wait(kSecondsToSettle);
  Samples processor;
  int drawn = 0;
  const std::clock_t began = std::clock();
  std::clock_t frameBegan = began;
  game.onFrame = [&] {
    if (QQuickWindowPrivate::get(&window)->dirtyItemList) {
      DrawGame();
      ++drawn;
    }
    const std::clock_t now = std::clock();
    processor.Add(1000.0 * static_cast<double>(now - frameBegan) / CLOCKS_PER_SEC);
    frameBegan = now;
  };
  game.Wait(kSecondsOnScreen);
  game.onFrame = nullptr;
  window.removeEventFilter(&watch);
  const double total = 1000.0 * static_cast<double>(frameBegan - began) / CLOCKS_PER_SEC;
  Report(name + "_cpu_ms", total / processor.Count());
  Report(name + "_cpu_p90_ms", processor.Percentile(90));
  Report(name + "_drawn_share", static_cast<double>(drawn) / processor.Count());
}

}  // namespace

void ReportStill() {
  GameDriver game({.hasWindow = true});
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 5; });
  MeasureStill(game, "still_home");
  OpenTiers(game);
  MeasureStill(game, "still_tiers");
}

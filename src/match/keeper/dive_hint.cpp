#include "engine/assets/localisation.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "match/dependency_manager.h"
#include "match/game_manager.h"
#include "match/rules/keeper_calculations.h"

namespace {

// Differences shorter than this read as "0.0 s", which explains nothing.
constexpr float kShortestShown = 0.1f;

}  // namespace

// The keeper's line under the goal. Before the dive it says how to save; after a mistimed one it says by how
// much the swipe missed the moment, and when that moment was.
class DiveHint : public engine::Behaviour {
  void OnStart() override {
    const auto match = GameManager::Instance();
    if (!match) return;
    match->OnKeeperMistimed.Add(this, &DiveHint::Mistimed);
    // The last banner speaks for itself.
    match->OnGameOver.Add(this, [this](bool) { GetObject().SetActive(false); });
  }

  void OnEnable() override { ShowAdvice(); }

  void ShowAdvice() {
    text.SetText(engine::Localise("DIVE_HINT"));
    warning.SetActive(false);
  }

  void Mistimed(SaveType timing) {
    const GamePlay::DependencyManager& scene = *GamePlay::DependencyManager::Instance();
    const TurnRecords& records = scene.Session().records;
    // A keeper who never touched the screen is judged as if he had swiped when his time ran out, and a
    // lateness worked out from that would tell him of a swipe he never made: he is told how to save instead.
    const KeeperInputValues& dive = records.keeperInputValues;
    if (dive.startPosition == Constants::KEEPER_DEFAULT_INPUT && dive.endPosition == dive.startPosition) {
      return ShowAdvice();
    }
    // The shot's record already holds the ball's place as seen from where the keeper stood.
    const auto window =
        KeeperCalculations(records.strikerOutputValues, scene.tuning, scene.Session().T1SpeedValue)
            .SwipeWindow();
    if (!window) return;
    const float swiped = records.keeperInputValues.swipeTime;
    const bool early = timing == SaveType::TOO_EARLY;
    const float by = std::max(kShortestShown, early ? window->x - swiped : swiped - window->y);
    const auto seconds = [](float value) { return engine::LocaliseDecimal(value, 1); };
    text.SetText(early ? engine::Localise("DIVE_TOO_EARLY_NOTE", {{"seconds", seconds(by)}})
                       : engine::Localise("DIVE_TOO_LATE_NOTE",
                                          {{"seconds", seconds(by)},
                                           {"moment", seconds(std::max(kShortestShown, window->y))}}));
    warning.SetActive(true);
  }

  engine::Text text = Field("text");
  engine::Widget warning = Field("warning");
};

REGISTER_BEHAVIOUR(DiveHint);

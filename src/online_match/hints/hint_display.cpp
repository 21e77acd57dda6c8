/*
 * Runs a routine that keeps replacing the text with the next tip from HintManager, for at most 100
 * tips of 3 seconds, or five minutes.
 */
#include "engine/assets/localisation.h"
#include "engine/canvas/widgets.h"
#include "online_match/hints/hint_manager.h"

namespace {

// Shows a new tip in its text every few seconds.
class HintDisplay : public engine::Behaviour {
  static constexpr int kMostTips = 100;
  static constexpr float kReadingTime = 3;

  void OnStart() override { StartRoutine(ShowTips()); }

  engine::Routine ShowTips() {
    // The manager is looked up again on each pass, since it may have gone during the wait.
    for (int shown = 0; shown < kMostTips && HintManager::Instance(); ++shown) {
      text.SetText(engine::Localise("Tip") + " " + HintManager::Instance()->GetHint());
      co_await engine::Seconds(kReadingTime);
    }
  }

  engine::Text text = GetObject().As<engine::Text>();
};

REGISTER_BEHAVIOUR(HintDisplay);

}  // namespace

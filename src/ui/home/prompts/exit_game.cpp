#include "base/log.h"
#include "engine/application.h"
#include "engine/behaviour.h"
#include "engine/input.h"

// Quits when the back key is pressed twice in quick succession, and says so after the first press.
class ExitGame : public engine::Behaviour {
  static constexpr float kSecondPressWindow = 0.5f;

  void OnUpdate() override {
    if (!engine::KeyPressed(engine::Key::Back)) return;
    if (!clickTime.IsRunning()) {
      clickTime = StartRoutine(ClickTime());
      return;
    }
    exitGameMessage.SetActive(false);
    base::log::Info("Exit Game!");
    engine::Quit();
  }

  engine::Routine ClickTime() {
    exitGameMessage.SetActive(true);
    co_await engine::Seconds(kSecondPressWindow);
    exitGameMessage.SetActive(false);
  }

  engine::Object exitGameMessage = Field("exitGameMessage");
  engine::Task clickTime;
};

REGISTER_BEHAVIOUR(ExitGame);

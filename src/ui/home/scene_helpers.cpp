/*
 * Three small scene behaviours: leaving by a double press of back, fading in from black, and
 * choosing the stadium camera's flight. They work independently; StartHalfTransit has to be run by
 * its caller, while the other two act by themselves.
 */
#include "ui/home/scene_helpers.h"

#include "base/log.h"
#include "core/session/data_manager.h"
#include "engine/animation/tween.h"
#include "engine/application.h"
#include "engine/canvas/widgets.h"
#include "engine/input.h"

REGISTER_BEHAVIOUR(ExitGame);
REGISTER_BEHAVIOUR(HalfTransit);
REGISTER_BEHAVIOUR(StadiumCamera);

namespace {

constexpr float kSecondPressWindow = 0.5f;
constexpr float kBlackHold = 0.3f;
constexpr Color kBlack{0, 0, 0, 1};
constexpr int kOldStadiumTier = 4;

}  // namespace

void ExitGame::OnUpdate() {
  if (!engine::KeyPressed(engine::Key::Back)) return;
  // The running task marks the first press: a second press after 0.4 s quits, while one after 0.6
  // s counts as a first again.
  if (!clickTime.IsRunning()) {
    clickTime = StartRoutine(ClickTime());
    return;
  }
  exitGameMessage.SetActive(false);
  base::log::Info("Exit Game!");
  engine::Quit();
}

engine::Routine ExitGame::ClickTime() {
  exitGameMessage.SetActive(true);
  co_await engine::Seconds(kSecondPressWindow);
  exitGameMessage.SetActive(false);
}

void HalfTransit::OnCreate() { GetObject().As<engine::Graphic>().SetColor(kBlack); }

engine::Routine HalfTransit::StartHalfTransit() {
  co_await engine::Seconds(kBlackHold);
  co_await engine::ColorTo(GetObject().As<engine::Graphic>(), kBlack.WithAlpha(0), rate)
      .SetEase(engine::Ease::Linear);
}

void StadiumCamera::OnCreate() {
  // Tier 4 alone gets the old stadium.
  const bool isOld = DataManager::UIData::tierNumber == kOldStadiumTier;
  cameraAnim->SetTrigger(isOld ? "OldStadiumMatchmaking" : "NewStadiumMatchmaking");
}

#include "core/session/data_manager.h"
#include "engine/canvas/widgets.h"
#include "match/keeper/keeper.h"

namespace {

// Two buttons that step the keeper along his line before the shot, and a knob that shows where he stands.
class KeeperMoverBar : public SceneObjectController {
  void OnCreate() override {
    left.OnClick().Add(this, [this] { Step(-1); });
    right.OnClick().Add(this, [this] { Step(1); });
    Scene().keeper->KeeperTurnActive.Add(this, &KeeperMoverBar::SetOnTurn);
    Scene().keeper->IgnoreMovementAction.Add(this, [this] { canMove = false; });
    SetOnTurn();
  }

  void SetOnTurn() {
    using namespace DataManager::GamePlayData;
    GetObject().SetActive(ShowMyKeeperMovement && !IsMyTurn);
    canMove = true;
    MoveSlider(0);
  }

  // To the left or the right of the screen, where x runs the other way.
  void Step(int side) {
    if (!canMove || std::abs(currentPos + side) > Constants::kKeeperStepsEachWay) return;
    MoveSlider(currentPos + side);
    Scene().keeper->KeeperMovementInput.SafeInvoke(-side);
  }

  void MoveSlider(int position) {
    currentPos = position;
    slider.SetOffset({track.Size().x / 2 * position / Constants::kKeeperStepsEachWay, 0});
  }

  engine::Widget track = Field("track");
  engine::Widget slider = Field("slider");
  engine::Button left = Field("leftButton");
  engine::Button right = Field("rightButton");
  bool canMove = true;
  int currentPos = 0;
};

}  // namespace

REGISTER_BEHAVIOUR(KeeperMoverBar);

/*
 * Flies a second ball beside the real one, with the sideways part of its motion reversed. While
 * enabled it listens for the real ball's shot, then simulates its own flight from the recorded
 * shot values and raises the material's blend over the shot's duration. Enabling also picks the
 * shooter's ball texture and resets the physics and the blend, so each showing starts afresh.
 */
#include <numbers>

#include "core/session/data_manager.h"
#include "engine/assets/picture.h"
#include "engine/world/material.h"
#include "match/ball/ball.h"
#include "ui/animations/progress.h"

// A decoy that flies the mirror image of the shot. It leaves the foot looking like the real ball, and gives
// itself away only as it flies.
class HologramBall final : public SceneObjectController {
  void OnEnable() override {
    using namespace DataManager;
    Scene().ball->GetBall()->shootBall.Add(this, &HologramBall::Shoot);
    SetBallTexture(GamePlayData::IsMyTurn ? UIData::playerDetails.ballDetails.selectedBall.id
                                          : UIData::oBallId);
    Reset();
  }

  void OnDisable() override {
    // The match's objects may already be gone when this one is disabled, hence the check. Removing
    // the handler keeps a later OnEnable from registering it twice.
    if (GamePlay::DependencyManager::Instance()) Scene().ball->GetBall()->shootBall.RemoveAll(this);
  }

  void SetBallTexture(const std::string& id) const {
    // If the picture does not load, the material keeps the texture it has.
    if (const auto texture = engine::Picture::Load("Textures/Ball/" + id)) hologramEffect.SetTexture(texture);
  }

  void Reset() {
    physics->ResetBallPhysics();
    GetObject().Set("blend", 0.0f);
  }

  void Shoot() {
    const StrikerOutputValues shotData = GetShotData(Records().strikerOutputValues);
    physics->Simulate(shotData);
    StartRoutine(HologramEffect(shotData.shotDuration));
  }

  static StrikerOutputValues GetShotData(const StrikerOutputValues& real) {
    // Only x changes sign: a velocity of (3, 4, 20) becomes (-3, 4, 20), so height and forward
    // speed match the real shot.
    constexpr Vec3 kMirror{-1, 1, 1};
    return {.velocity = real.velocity * kMirror,
            .acceleration = real.acceleration * kMirror,
            .ballFinalPosition = real.ballFinalPosition,
            .ballKeeperPlanePosition = real.ballKeeperPlanePosition,
            .shotDuration = real.shotDuration,
            .keeperShotDuration = real.keeperShotDuration,
            .gameGravity = real.gameGravity,
            .curvePoint = real.curvePoint,
            .strikeType = real.strikeType};
  }

  engine::Routine HologramEffect(float duration) {
    // The sine rises quickly and then levels off: at t = 0.5 the blend is already about 0.71, and
    // it reaches 1 at t = 1.
    return Progress(
        duration, [this](float t) { GetObject().Set("blend", std::sin(t * std::numbers::pi_v<float> / 2)); });
  }

  engine::Ref<BallPhysics> physics = Field("physics");
  engine::Material hologramEffect = Field("hologramEffect");
};

REGISTER_BEHAVIOUR(HologramBall);

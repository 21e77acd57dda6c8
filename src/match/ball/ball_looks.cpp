/*
 * Handles how the ball looks: its trail, its skin and its shadow. The trail is shown at full
 * length and later shrunk by a routine. The skin comes from two textures, the player's and the
 * opponent's, which load asynchronously and are applied as they arrive, according to whose turn it
 * is.
 */
#include "match/ball/ball_looks.h"

#include "core/session/data_manager.h"

namespace {

constexpr float kTrailSeconds = 0.5f;

// Keeps a shadow on the grass under the ball. It pales and spreads as the ball rises.
class BallShadow : public SceneObjectController {
  // Runs in the late update, after the frame's ordinary updates, so the shadow follows where the
  // ball has got to.
  void OnLateUpdate() override {
    const Vec3 position = ball.Position();
    GetNode().SetPosition(X_Z(position));
    GetObject().Set("altitude", position.y);
  }

  engine::Node ball = Field("ball");
};

}  // namespace

void BallTrail::ShowTrail() {
  Clear();
  trail->SetTime(kTrailSeconds);
}

void BallTrail::HideTrail(float delay) { StartRoutine(Shrink(delay)); }

void BallTrail::Clear() {
  // Stops a shrink that is still waiting or running; otherwise it would cut short the trail that
  // ShowTrail is about to start.
  StopAllRoutines();
  trail->SetTime(0);
  trail->Clear();
}

engine::Routine BallTrail::Shrink(float delay) {
  co_await engine::Seconds(delay);
  while (trail->Time() > 0) {
    // Shortens by twice the frame time, so a full trail of 0.5 is gone about 0.25 seconds after
    // the delay.
    trail->SetTime(trail->Time() - 2 * engine::DeltaTime());
    co_await engine::NextFrame();
  }
}

void BallMaterial::OnCreate() {
  UpdateMaterial();
  if (GetObjectType() == ObjectType::Gameplay) LoadTexture(DataManager::UIData::oBallId, opponentTex);
}

void BallMaterial::UpdateMaterial() {
  const std::string& chosen = DataManager::UIData::playerDetails.ballDetails.selectedBall.id;
  // The simulation uses the default ball even when the player has chosen another.
  const bool plain = chosen.empty() || GetObjectType() == ObjectType::Simulation;
  LoadTexture(plain ? Constants::DEFAULT_BALL : chosen, playerTex);
}

void BallMaterial::LoadTexture(const std::string& id, engine::Picture& texture) {
  if (id.empty()) {
    base::log::Info("Found the id null, while loading the ball texture, returning from {}",
                    GetObject().Name());
    return;
  }
  // The id is captured by value for the error message, since the caller's string may have changed
  // by the time the load ends.
  engine::Picture::LoadAsync(this, "Textures/Ball/" + id, [this, id, &texture](engine::Picture loaded) {
    if (!loaded) {
      base::log::Error("Failed to load texture '{}'", id);
      return;
    }
    texture = std::move(loaded);
    // Applied again after each load, because the turn's texture may not have been there when the
    // material was last set.
    SetMaterial(DataManager::GamePlayData::IsMyTurn);
  });
}

void BallMaterial::SetMaterial(bool isMyTurn) const {
  const bool opponentStrikes = GetObjectType() == ObjectType::Gameplay && !isMyTurn;
  // If the wanted texture has not loaded, the material keeps what it has.
  if (const engine::Picture& texture = opponentStrikes ? opponentTex : playerTex)
    ballMaterial.SetTexture(texture);
}

REGISTER_BEHAVIOUR(BallTrail);
REGISTER_BEHAVIOUR(BallMaterial);
REGISTER_BEHAVIOUR(BallShadow);

#pragma once

#include "engine/world/material.h"
#include "engine/world/trail.h"
#include "match/dependency_manager.h"

// The streak behind a kicked ball.
class BallTrail : public engine::Behaviour {
 public:
  void ShowTrail();
  // Draws it in, beginning `delay` seconds from now.
  void HideTrail(float delay);
  void PauseTrail() { trail->SetTime(0.1f); }
  // Takes it away at once.
  void Clear();
  engine::Ref<engine::Trail> GetTrail() const { return trail; }

 private:
  void OnCreate() override { Clear(); }
  engine::Routine Shrink(float delay);

  engine::Ref<engine::Trail> trail = Field("trail");
};

// Dresses the ball in the design that its striker has chosen.
class BallMaterial : public SceneObjectController {
 public:
  void SetMaterial(bool isMyTurn) const;
  // After the player has chosen another ball.
  void UpdateMaterial();

 private:
  void OnCreate() override;
  void LoadTexture(const std::string& id, engine::Picture& texture);

  engine::Material ballMaterial = Field("ballMaterial");
  engine::Picture playerTex;
  engine::Picture opponentTex;
};

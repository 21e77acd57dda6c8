#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"
#include "match/match_session.h"

class Ball;
class CameraMovement;
class DrawManager;
class GoalPost;
class Keeper;
class StopperManager;
class Striker;

namespace GamePlay {

// Lets the objects of a match scene find each other, the tuning, and the session that runs the turns.
class DependencyManager : public engine::Behaviour {
 public:
  DependencyManager();

  // Present from the moment the scene is built, so before any of its behaviours is created.
  static engine::Ref<DependencyManager> Instance();

  MatchSession& Session() const { return *session; }
  // Both are absent in the other kinds of scene.
  engine::Ref<OnlineSession> Online() const { return session.As<OnlineSession>(); }
  engine::Ref<PracticeSession> Practice() const { return session.As<PracticeSession>(); }
  // Also before there is a session.
  Vec3 BallSpot() const { return session ? session->BallSpot() : Constants::BALL_POSITION; }

  // Set by the session itself, before its first turn.
  engine::Ref<MatchSession> session;

  const ObjectType objectType;
  // The scene's own copy, which carries the local player's levels.
  MatchTuning tuning = MatchTuning::Load();
  const GoalGeometry goal{tuning.goal};

  const engine::Ref<Ball> ball;
  const engine::Ref<Striker> striker;
  const engine::Ref<Keeper> keeper;
  const engine::Ref<GoalPost> goalPost;
  const engine::Ref<StopperManager> stopperManager;
  const engine::Ref<CameraMovement> cam;
  const engine::Ref<DrawManager> drawLineManager;
  const engine::Node strikerTarget;  // What the striker looks at.
  const engine::Node keeperTarget;   // What the keeper's hands reach for.

 private:
  void OnEnable() override;
  void OnStart() override;
  void SetPlayersActive();
};

}  // namespace GamePlay

// A behaviour that belongs to a match scene.
class SceneObjectController : public engine::Behaviour {
 protected:
  static GamePlay::DependencyManager& Scene() { return *GamePlay::DependencyManager::Instance(); }
  static TurnRecords& Records() { return Scene().Session().records; }
  static ObjectType GetObjectType() { return Scene().objectType; }
  engine::Node GetNode() const { return GetObject().As<engine::Node>(); }
};

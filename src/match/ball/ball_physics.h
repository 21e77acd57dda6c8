#pragma once

#include "match/dependency_manager.h"
#include "match/rules/ball_flight.h"

// Moves its object along a shot's flight, and turns what the ball meets into sounds and events.
class BallPhysics : public SceneObjectController {
 public:
  // Kicks the ball from where it lies.
  void Simulate(const StrikerOutputValues& shot);
  // Back to rest on the turn's spot.
  void ResetBallPhysics();
  void KeeperBallCollision(Anims region, bool hasCaught);

  float GetLocalTime() const { return flight ? flight->LocalTime() : 0; }
  bool Moving() const { return flight && flight->Moving(); }
  // For an obstacle that changes the ball's course; null before the kick.
  BallFlight* Flight() { return flight ? &*flight : nullptr; }

  engine::Event<> flightEnded;  // Once for each shot.
  engine::Event<> poleCollision;

 private:
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void Report(const FlightEvents& events);
  void PlayPostSounds() const;

  // What is seen of the ball. It glides between the fixed steps in which the object itself moves.
  engine::Node body = Field("body");
  std::optional<BallFlight> flight;
  Vec3 previousPosition{};
};

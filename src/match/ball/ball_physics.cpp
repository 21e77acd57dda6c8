/*
 * Runs a shot as a BallFlight that exists from the kick until the reset. Fixed steps advance the
 * flight and move the object, while frames only turn the visible body and place it between the
 * last two positions. What the flight meets is collected as events, which Report turns into
 * sounds, scene effects and flightEnded. A keeper's touch changes the same flight and is reported
 * at once, without waiting for the next step.
 */
#include "match/ball/ball_physics.h"

#include "core/session/data_manager.h"
#include "core/utils/vibration.h"
#include "match/goal/goal_post.h"
#include "match/goal/stopper_manager.h"
#include "ui/sound/sound.h"

namespace {

using namespace AudioConstants;
using DataManager::GamePlayData::IsMyTurn;

static_assert(kFlightStep == engine::kFixedStep, "Shots are calculated for the step that they are flown in");

constexpr int kVibrationMilliseconds = 10;

// The stands of the higher tiers' stadiums are closer to the goal.
float BackWallPosition() { return DataManager::UIData::tierNumber <= 2 ? 78.1f : 65.64f; }

}  // namespace

void BallPhysics::Simulate(const StrikerOutputValues& shot) {
  // The gliding between steps starts from here; a value left from the last shot would draw the
  // body coming in from where that one ended.
  previousPosition = GetNode().Position();
  flight.emplace(shot, previousPosition,
                 BallFlight::Surroundings{Scene().goal, Scene().tuning.ball, BackWallPosition()});
  if (IsMyTurn) Vibration::Vibrate(kVibrationMilliseconds);
}

void BallPhysics::ResetBallPhysics() {
  flight.reset();
  GetNode().SetPosition(Scene().BallSpot());
  body.SetLocalPosition({});
}

void BallPhysics::KeeperBallCollision(Anims region, bool hasCaught) {
  if (!flight) return;
  const float passesAt = Records().strikerOutputValues.ballKeeperPlanePosition.x;
  flight->KeeperBallCollision(region, hasCaught, passesAt, engine::Rng());
  // Once the flight has stopped, OnUpdate returns early, so the body's offset from the object has
  // to be cleared here.
  if (!flight->Moving()) body.SetLocalPosition({});
  if (!IsMyTurn) Vibration::Vibrate(kVibrationMilliseconds);
  Report(flight->TakeEvents());
}

void BallPhysics::OnFixedUpdate() {
  if (!Moving()) return;
  previousPosition = flight->Position();
  flight->Step(engine::kFixedStep);
  GetNode().SetPosition(flight->Position());
  Report(flight->TakeEvents());
}

void BallPhysics::OnUpdate() {
  if (!Moving()) return;
  body.SetPosition(Mix(previousPosition, flight->Position(), engine::FixedStepFraction()));
  // The displacement is that of one fixed step, so a frame lasting half a step turns the body by
  // half of it.
  const Vec3 turn = flight->AngularDisplacement() * (engine::DeltaTime() / engine::kFixedStep);
  body.SetRotation(glm::normalize(FromEuler(glm::degrees(turn)) * body.Rotation()));
}

void BallPhysics::Report(const FlightEvents& events) {
  if (events.bounced) Sound::Play(BALL_BOUNCE);
  if (events.hitNet && GetObjectType() == ObjectType::Gameplay) Sound::Play(NET_IMPACT);
  if (events.hitNetOutside) Sound::Play(NET_OUT);
  if (events.hitKeeper || events.hitStopper) Sound::Play(KEEPER_BLOCK);
  if (events.hitStopper) Scene().stopperManager->AnimateStopper();
  if (events.hitTarget) Scene().goalPost->DestroyTarget();
  if (events.hitPost) {
    PlayPostSounds();
    poleCollision.SafeInvoke();
  }
  if (events.ended) flightEnded.SafeInvoke();
}

void BallPhysics::PlayPostSounds() const {
  Sound::Play(GOAL_POST_IMPACT);
  Sound::PlayOneOf({IsMyTurn ? DISAPPOINTED_CROWD_2 : CHANT_3, DISAPPOINTED_CROWD_3, NO_REACTION});
}

REGISTER_BEHAVIOUR(BallPhysics);

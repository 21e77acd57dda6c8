#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The reel of portraits that spins over the opponent's card until it stops on his picture. It is two images,
// one reel length apart, that take turns to go round to the bottom.
class Shuffle : public engine::Behaviour {
 public:
  enum class State { Start, Finished, End, Idle };

  void SetState(State next);
  // What to do when the reel has stopped.
  void SetSequence(std::function<void()> action) { foundSequence = std::move(action); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

  void Spin();
  void SlowDown();
  void Turn(float targetSpeed, float changeSpeed);
  void Wrap(const engine::Image& image, const engine::Image& other);
  void Finish();

  engine::Image profile1 = Field("profile1");
  engine::Image profile2 = Field("profile2");
  float length = Field("length");
  State state = State::Start;
  float speed = 0;  // Canvas units a step.
  bool hasAudioTriggered = false;
  engine::Task loopSound;
  // Slow enough for the opponent's picture to come in.
  bool isFinal = false;
  engine::Image finalImage;
  std::function<void()> foundSequence;
};

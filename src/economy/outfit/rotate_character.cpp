#include "engine/behaviour.h"
#include "engine/canvas/screen.h"
#include "engine/input.h"
#include "engine/node.h"

// Turns a displayed character by a drag that starts in the middle fifth of the screen's height.
class RotateCharacter : public engine::Behaviour {
  void OnUpdate() override {
    const auto touch = engine::CurrentTouch();
    if (!touch) return;
    if (touch->phase == engine::TouchPhase::Began) {
      const float height = engine::ScreenSize().y;
      const float y = touch->position.y;
      dragging = std::floor(height * 2 / 5) < y && y < std::floor(height * 3 / 5);
    } else if (dragging) {
      character.SetLocalRotation(character.LocalRotation() *
                                 FromEuler(kUp * speed * (previousX - touch->position.x)));
    }
    previousX = touch->position.x;
  }

  void OnDisable() override { dragging = false; }

  const engine::Node character = GetObject().As<engine::Node>();
  const float speed = Field("speed").Or(0.2f);  // Degrees a pixel.
  float previousX = 0;
  bool dragging = false;
};

REGISTER_BEHAVIOUR(RotateCharacter);

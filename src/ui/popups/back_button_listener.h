#pragma once

#include "engine/behaviour.h"

// Turns the back key into an event.
class BackButtonListener : public engine::Behaviour {
 public:
  engine::Event<> backButtonPressed;

 private:
  void OnUpdate() override;
};

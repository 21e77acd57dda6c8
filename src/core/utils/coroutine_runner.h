#pragma once

#include "engine/behaviour.h"

// Runs the routines of plain classes, for the whole run.
class CoroutineRunner : public engine::Behaviour {
 public:
  // Made on first use.
  static const engine::Ref<CoroutineRunner>& Instance();
};

#pragma once

#include "engine/behaviour.h"
#include "practice/levels/level_data_so.h"

// The steady side wind of a practice level. Both of its figures are negative to the left.
class StarWindManager : public engine::Behaviour {
 public:
  engine::Routine SetUpWind(LevelDataSO::StarWindInfo starWindInfo);

  // In km/h, as the player is told.
  float WindSpeed() const;
  // How far it carries a shot, in metres.
  float Displacement() const;

 private:
  LevelDataSO::StarWindInfo wind;
};

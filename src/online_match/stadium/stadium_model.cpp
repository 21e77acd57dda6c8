/*
 * Adjusts a built stadium to the device's quality level and colours its smoke.
 */
#include "online_match/stadium/stadium_model.h"

#include "engine/world/particles.h"

REGISTER_BEHAVIOUR(StadiumModel);

void StadiumModel::TrimToQuality(int level) const {
  constexpr std::array kNames{"Very Low Quality", "Low Quality", "Medium Quality"};
  const bool isKnown = level >= 0 && level < std::ssize(kNames);
  base::log::Debug("{}", isKnown ? kNames[level] : "Default Quality");
  // Levels 0 and 1 lose details and smoke, level 2 shows both, and others show details but leave
  // the smoke as built.
  detailGroup.SetActive(level != 0 && level != 1);
  if (isKnown) smokeGroup.SetActive(level == 2);
}

void StadiumModel::SetSmokeColor(Color color) const {
  for (const auto& smoke : smokeGroup.GetAllInChildren<engine::Particles>()) smoke->SetColor(color);
}

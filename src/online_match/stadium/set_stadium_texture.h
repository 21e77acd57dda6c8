#pragma once

#include "core/records/ui_constants.h"
#include "online_match/stadium/stadium_model.h"

// Dresses the stadium on its object in one go, for where a long frame does no harm. Matches use
// StadiumTextures.
class SetStadiumTexture : public engine::Behaviour {
 public:
  // Throws for an index that is no stadium's, before anything is changed.
  void Dress(int index) const;

 private:
  std::array<Color, 4> smokeColor = Field("smokeColor").Or(UIConstants::ColourPallet::SmokeColor);
};

#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/home/profile/profile_data.h"

struct UserDetails;

// A bar of segments: the player's own level in one colour, the ball's bonus after it in another.
class AttributeBarFill : public engine::Behaviour {
 public:
  // A bar of no segments shows none; levels beyond the bar fill it and no more.
  void ShowBar(int total, int player, int ball);
  // Pulses the first empty segment; a full bar has none, and does nothing.
  void ShowUpgrade();
  int StatTotal() const { return statTotal; }

 private:
  int total = 0;
  int statTotal = 0;
};

// The four skills of the player's profile: the player's levels and the selected ball's bonus, and their sum.
class Skills : public engine::Behaviour {
 public:
  static constexpr int totalPlayerAttribute = 6;
  static constexpr int totalBallAttribute = 5;

  static std::vector<HomeScreen::SkillsData> SetAttributeStats(const UserDetails& player);
  void SetProfilePlayerRating();

 private:
  void OnEnable() override { SetProfilePlayerRating(); }

  std::vector<engine::Text> titles = Field("titles");
  std::vector<engine::Text> values = Field("values");
  std::vector<engine::Ref<AttributeBarFill>> bars = Field("bars");
  engine::Text totalAttributesText = Field("totalAttributesText");
};

#pragma once

#include "core/records/user_details.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The small pictures of levels that the customise pages share.
namespace CustomiseWidgets {

inline constexpr int kMostPlayerLevel = 6;
inline constexpr int kMostBallStat = 5;
// Of a level and a ball's stat added up; goalkeeping has no ball part, so its most is a level's.
inline constexpr int kMostTotal = kMostPlayerLevel + kMostBallStat;
inline constexpr Color kUpgradeColor{0.44f, 0.87f, 0.29f, 1};
inline constexpr Color kDowngradeColor{0.87f, 0.29f, 0.29f, 1};

// The player's levels and the equipped ball's stats, added up.
int CalculateTotalSkill(const UserDetails& player);

}  // namespace CustomiseWidgets

// A popup's attribute row: the level now, what a change would make of it, against `total`. With
// `showDifference` the increment is signed; without, an arrow marks its direction.
class CustomisePopupAttribute : public engine::Behaviour {
 public:
  void SetSlider(int current, int updated, int total, bool showDifference);
  // Of the part of the bar that a change adds or takes away, and of the increment.
  void SetColour(Color colour);

 private:
  engine::Text count = Field("count");
  engine::Text increment = Field("increment");
  engine::Object incrementArrow = Field("incrementArrow");
  engine::Image baseSlider = Field("baseSlider");
  engine::Graphic colouredSlider = Field("colouredSlider");
};

// A card's progress: cards collected over cards required, with a bouncing arrow once there are enough for a
// level that is still to be had. Without one, a full bar that reads "MAX".
class CustomiseSlider : public engine::Behaviour {
 public:
  void SetSlider(int current, int total, bool canRise = true);

 private:
  engine::Image fill = Field("fill");
  engine::Text sliderText = Field("sliderText");
  engine::Object upgradeIcon = Field("upgradeIcon");
};

// The row of attribute icons on a card, with or without their numbers.
class CustomiseCardAttribute : public engine::Behaviour {
 public:
  // Icons only.
  void SetAttribute();
  // One attribute alone, with its level; an attribute outside the four is rejected.
  void SetAttribute(int level, int attribute);
  void SetBallAttribute(int power, int accuracy, int curve);
  void SetElements(bool textEnabled);
  void HideAttributes();

 private:
  engine::Object horizontalLayoutGroup = Field("horizontalLayoutGroup");
  engine::Widget powerLayoutElement = Field("powerLayoutElement");
  engine::Widget accuracyLayoutElement = Field("accuracyLayoutElement");
  engine::Widget curveLayoutElement = Field("curveLayoutElement");
  engine::Widget goalKeepingLayoutElement = Field("goalKeepingLayoutElement");
  engine::Text powerLevel = Field("powerLevel");
  engine::Text accuracyLevel = Field("accuracyLevel");
  engine::Text curveLevel = Field("curveLevel");
  engine::Text goalKeepingLevel = Field("goalKeepingLevel");
  float DisabledWidth = Field("disabledWidth");
  float EnabledWidth = Field("enabledWidth");
  float DisabledSpacing = Field("disabledSpacing");
  float EnabledSpacing = Field("enabledSpacing");
};

// The total skill, with an arrow against what it was when the page opened.
class CustomiseTotalSkill : public engine::Behaviour {
 public:
  void UpdateSkill();

 private:
  void OnCreate() override;

  engine::Text score = Field("score");
  engine::Graphic arrow = Field("arrow");
  engine::Widget arrowTransform = arrow;
  float upgradeRotation = Field("upgradeRotation");
  float downgradeRotation = Field("downgradeRotation");
  int totalSkill = 0;
};

// The four attributes as they play, each level with the equipped ball's stat added, and their sum. It reads
// the profile each time it is shown, so a ball changed meanwhile counts from the next showing on.
class PlayerStats : public engine::Behaviour {
  void OnEnable() override;

  engine::Text totalCountText = Field("totalCountText");
  engine::Ref<CustomisePopupAttribute> power = Field("power");
  engine::Ref<CustomisePopupAttribute> accuracy = Field("accuracy");
  engine::Ref<CustomisePopupAttribute> curve = Field("curve");
  engine::Ref<CustomisePopupAttribute> goalkeeping = Field("goalkeeping");
  int powerTotal = 0;
  int accuracyTotal = 0;
  int curveTotal = 0;
  int goalkeepingTotal = 0;
  int totalCount = 0;
};

#pragma once

#include <string_view>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The look of a tab button: when chosen it is stretched across, its icon and title keeping their proportions,
// and its icon rises and takes on colour above the title.
class ToggleAesthetic : public engine::Behaviour {
 public:
  // What the button's badge counts: FriendRequests counts the friend requests not yet seen and the gifts
  // that came while the friends tab was away.
  enum class Badge { None, NewItems, FriendRequests };

  void Init(const engine::Picture& backGround, const engine::Picture& uncheckedIcon,
            const engine::Picture& checkedIcon, std::string_view title, Badge counted);
  void SetToggle(bool isOn);
  // Both leave the badge alone while they have nothing to count.
  void SetNotify(bool on);
  void SetFriendRequest(bool on);
  void SetPosition(bool isSelected);

 private:
  enum class AnimationState { DEFAULT, SELECTED, NOT_SELECTED };

  void OnUpdate() override;
  void ShowCount(int count, bool on);

  float lerpInTime = Field("lerpInTime");
  float lerpOutTime = Field("lerpOutTime");
  Vec2 defaultPosition = Field("defaultPosition");
  Vec2 selectedPosition = Field("selectedPosition");
  engine::Widget body = Field("body");
  engine::Image backGroundImage = Field("backGroundImage");
  engine::Widget icon = Field("icon");
  engine::Image defaultImage = Field("defaultImage");
  engine::Image selectedImage = Field("selectedImage");
  engine::Text iconText = Field("iconText");
  engine::Widget notify = Field("notify");
  engine::Text notifyText = Field("notifyText");

  Badge badge = Badge::None;
  AnimationState animState = AnimationState::DEFAULT;
  float elapsedTime = 0;
};

/*
 * Dresses a tab button and moves it between its chosen and unchosen look. Init sets the pictures
 * and the badge and listens to the toggle; a change then goes through SetToggle to SetPosition,
 * which stretches the button at once and leaves a state for OnUpdate to animate over the next
 * frames. The badge is switched apart from the animation.
 */
#include "ui/home/tabs/toggle_aesthetic.h"

#include "core/session/data_manager.h"
#include "engine/time.h"

REGISTER_BEHAVIOUR(ToggleAesthetic);

namespace {

// How far a button is stretched across, against the others.
constexpr float kNormalScale = 1;
constexpr float kSelectedScale = 1.333f;

}  // namespace

void ToggleAesthetic::Init(const engine::Picture& backGround, const engine::Picture& uncheckedIcon,
                           const engine::Picture& checkedIcon, std::string_view title, Badge counted) {
  backGroundImage.SetPicture(backGround);
  defaultImage.SetPicture(uncheckedIcon);
  selectedImage.SetPicture(checkedIcon);
  iconText.SetText(title);
  // The title stays hidden until OnUpdate has finished the move to the chosen look.
  iconText.SetActive(false);

  badge = counted;
  notify.SetActive(false);
  if (badge == Badge::NewItems) SetNotify(true);
  const auto toggle = GetObject().As<engine::Toggle>();
  if (badge == Badge::FriendRequests) {
    SetFriendRequest(true);
    // A gift may come while the player is on another tab.
    DataManager::UIData::FriendsBadgeChanged.Add(this, [this, toggle] { SetFriendRequest(!toggle.IsOn()); });
  }
  toggle.OnChange().Add(this, [this, toggle] { SetToggle(toggle.IsOn()); });
}

void ToggleAesthetic::SetToggle(bool isOn) {
  if (badge == Badge::NewItems) SetNotify(!isOn);
  // Only choosing the tab is dealt with here. While the tab is off, FriendsBadgeChanged brings the
  // badge back.
  if (badge == Badge::FriendRequests && isOn) SetFriendRequest(false);
  if (!isOn) iconText.SetActive(false);
  SetPosition(isOn);
}

void ToggleAesthetic::SetNotify(bool on) {
  const auto newItems = static_cast<int>(DataManager::UIData::playerDetails.unexploredAssetList.size());
  ShowCount(DataManager::UIData::GetUpdateBallsCount() + newItems, on);
}

void ToggleAesthetic::SetFriendRequest(bool on) {
  namespace UIData = DataManager::UIData;
  ShowCount(UIData::playerDetails.unseenFriendRequestCount + UIData::unseenGiftCount, on);
}

void ToggleAesthetic::SetPosition(bool isSelected) {
  animState = isSelected ? AnimationState::SELECTED : AnimationState::NOT_SELECTED;
  const float scale = isSelected ? kSelectedScale : kNormalScale;
  // The bar gives the button room for its stretch.
  GetObject().Set("share", scale);
  body.SetScale({scale, 1});
  // The inverse scale undoes the stretch of the body: 1.333 across times about 0.75 is 1, so the
  // icon and title are not widened.
  icon.SetScale({1 / scale, 1});
  iconText.SetScale({1 / scale, 1});
}

void ToggleAesthetic::ShowCount(int count, bool on) {
  if (count <= 0) return;
  notify.SetActive(on);
  notifyText.SetText(std::to_string(count));
}

void ToggleAesthetic::OnUpdate() {
  if (animState == AnimationState::DEFAULT) return;
  const bool isSelecting = animState == AnimationState::SELECTED;
  const float totalTime = isSelecting ? lerpInTime : lerpOutTime;

  // The frame shows where the animation stood when it began; the time then moves on.
  const float progress = Clamp01(elapsedTime / totalTime);
  elapsedTime += engine::DeltaTime();
  // With a total of 0.25 s and frames of 0.1 s, the icon is shown at 0, then at 0.4. In the third
  // frame the time reaches 0.3, so the end position is set exactly rather than 0.8.
  const bool isDone = elapsedTime > totalTime;
  const float selection = isDone ? (isSelecting ? 1 : 0) : (isSelecting ? progress : 1 - progress);
  icon.SetOffset(Mix(defaultPosition, selectedPosition, selection));
  defaultImage.SetAlpha(1 - selection);
  selectedImage.SetAlpha(selection);
  if (!isDone) return;

  // The title appears only when the icon has arrived. SetToggle hides it at once on the way out.
  iconText.SetActive(isSelecting);
  // DEFAULT means at rest, and makes OnUpdate return early until the next change. The time goes
  // back to zero so that the next animation starts from its beginning.
  animState = AnimationState::DEFAULT;
  elapsedTime = 0;
}

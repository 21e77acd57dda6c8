/*
 * Turns levels, ball stats and card counts into bars, numbers and arrows. The totals are read from
 * the shared profile in DataManager::UIData, while the sliders and card rows draw just what their
 * callers pass in. PlayerStats feeds its sums to four CustomisePopupAttribute rows, and
 * CustomiseTotalSkill compares the current sum with the one it stored at creation.
 */
#include "economy/customise/attribute_widgets.h"

#include <cstdlib>

#include "core/session/data_manager.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(CustomiseTotalSkill);
REGISTER_BEHAVIOUR(CustomisePopupAttribute);
REGISTER_BEHAVIOUR(CustomiseSlider);
REGISTER_BEHAVIOUR(CustomiseCardAttribute);
REGISTER_BEHAVIOUR(PlayerStats);

namespace CustomiseWidgets {

int CalculateTotalSkill(const UserDetails& player) {
  const UserPlayingAttributes& own = player.userPlayingAttributes;
  const BallStats& ball = player.ballDetails.selectedBall.stats;
  return ball.power + own.power.playerLevel + ball.accuracy + own.accuracy.playerLevel +
         own.curve.playerLevel + ball.curve + own.goalKeeping.playerLevel;
}

}  // namespace CustomiseWidgets

void CustomiseTotalSkill::OnCreate() {
  // The baseline for every later UpdateSkill. It must be stored before the first one, which then
  // finds no difference and hides the arrow.
  totalSkill = CustomiseWidgets::CalculateTotalSkill(DataManager::UIData::playerDetails);
  UpdateSkill();
}

void CustomiseTotalSkill::UpdateSkill() {
  const int now = CustomiseWidgets::CalculateTotalSkill(DataManager::UIData::playerDetails);
  score.SetText(std::to_string(now));
  arrow.SetActive(now != totalSkill);
  const Color tone = now > totalSkill   ? CustomiseWidgets::kUpgradeColor
                     : now < totalSkill ? CustomiseWidgets::kDowngradeColor
                                        : Color{};
  arrow.SetColor(tone);
  arrowTransform.SetRotation(now >= totalSkill ? upgradeRotation : downgradeRotation);
  score.SetColor(tone);
}

// The plain bar ends at the lower value and the coloured one at the higher. Going from 3 to 4 of 5
// fills 0.6 and 0.8, with an increment of "+1" or "1"; going from 4 to 2 fills 0.4 and 0.8. Equal
// values leave the increment empty, and a total of 0 leaves both bars empty.
void CustomisePopupAttribute::SetSlider(int current, int updated, int total, bool showDifference) {
  const int difference = std::abs(current - updated);
  std::string shown = std::to_string(difference);
  if (showDifference) shown.insert(0, current < updated ? "+" : "-");
  const float scale = total > 0 ? 1.0f / static_cast<float>(total) : 0;
  const bool changes = current != updated;
  incrementArrow.SetActive(changes && !showDifference);
  GetObject().Set("falls", current > updated);
  count.SetText(std::to_string(current));
  increment.SetText(changes ? shown : std::string());
  baseSlider.SetFillAmount(static_cast<float>(std::min(current, updated)) * scale);
  GetObject().Set("coloured", changes ? static_cast<float>(std::max(current, updated)) * scale : 0.0f);
  SetColour(!changes            ? Color{1, 1, 1, 1}
            : current < updated ? CustomiseWidgets::kUpgradeColor
                                : CustomiseWidgets::kDowngradeColor);
}

void CustomisePopupAttribute::SetColour(Color colour) {
  colouredSlider.SetColor(colour);
  GetObject().Set("tone", colour);
}

void CustomiseSlider::SetSlider(int current, int total, bool canRise) {
  // A card count that meets the requirement is not enough at the top level, where canRise is
  // false.
  const bool ready = canRise && current >= total;
  upgradeIcon.SetActive(ready);
  GetObject().Set("ready", ready);
  // At the top there is no next level to count cards towards: the bar is full and says so.
  GetObject().Set("topped", !canRise);
  if (!canRise) {
    fill.SetFillAmount(1);
    sliderText.SetText(LanguageUtils::GetLocaleString("Customise_Max"));
    return;
  }
  // Surplus cards fill the bar no further but still show in the text: 12 of 10 is a full bar
  // reading "12/10". A total of 0 also counts as full and avoids the division.
  fill.SetFillAmount(total > 0 ? std::min(1.0f, static_cast<float>(current) / static_cast<float>(total))
                               : 1.0f);
  sliderText.SetText(fmt::format("{}/{}", current, total));
}

void CustomiseCardAttribute::SetAttribute() {
  horizontalLayoutGroup.SetActive(true);
  SetElements(false);
}

// Covers power, accuracy and curve; the goalkeeping element is left to the callers.
void CustomiseCardAttribute::SetElements(bool textEnabled) {
  for (const engine::Text& level : {powerLevel, accuracyLevel, curveLevel}) level.SetActive(textEnabled);
  for (const engine::Widget& element : {powerLayoutElement, accuracyLayoutElement, curveLayoutElement})
    element.Set("width", textEnabled ? EnabledWidth : DisabledWidth);
  horizontalLayoutGroup.Set("spacing", textEnabled ? EnabledSpacing : DisabledSpacing);
}

void CustomiseCardAttribute::SetBallAttribute(int power, int accuracy, int curve) {
  horizontalLayoutGroup.SetActive(true);
  SetElements(true);
  goalKeepingLayoutElement.SetActive(false);
  // The single-attribute form of SetAttribute may have hidden these elements on the same card.
  for (const engine::Widget& element : {powerLayoutElement, accuracyLayoutElement, curveLayoutElement})
    element.SetActive(true);
  powerLevel.SetText(std::to_string(power));
  accuracyLevel.SetText(std::to_string(accuracy));
  curveLevel.SetText(std::to_string(curve));
}

void CustomiseCardAttribute::SetAttribute(int level, int attribute) {
  // Checked before anything is touched, so a rejected attribute leaves the row as it was.
  if (attribute < 0 || attribute > 3) throw std::out_of_range(fmt::format("No attribute {}", attribute));
  horizontalLayoutGroup.SetActive(true);
  SetElements(true);
  // The order gives `attribute` its meaning: 0 is power, 1 accuracy, 2 curve and 3 goalkeeping.
  // Both arrays must keep the same order.
  const std::array elements{powerLayoutElement, accuracyLayoutElement, curveLayoutElement,
                            goalKeepingLayoutElement};
  const std::array levels{powerLevel, accuracyLevel, curveLevel, goalKeepingLevel};
  for (const engine::Widget& element : elements) element.SetActive(false);
  elements[static_cast<std::size_t>(attribute)].SetActive(true);
  // Needed for goalkeeping, whose number SetElements does not switch on.
  levels[static_cast<std::size_t>(attribute)].SetActive(true);
  levels[static_cast<std::size_t>(attribute)].SetText(std::to_string(level));
}

void CustomiseCardAttribute::HideAttributes() { horizontalLayoutGroup.SetActive(false); }

void PlayerStats::OnEnable() {
  const UserDetails& player = DataManager::UIData::playerDetails;
  const UserPlayingAttributes& own = player.userPlayingAttributes;
  const BallStats& ball = player.ballDetails.selectedBall.stats;
  powerTotal = own.power.playerLevel + ball.power;
  accuracyTotal = own.accuracy.playerLevel + ball.accuracy;
  curveTotal = own.curve.playerLevel + ball.curve;
  goalkeepingTotal = own.goalKeeping.playerLevel;
  // The same seven terms as CalculateTotalSkill, so a change to one sum must be made in the other
  // for the two displays to agree.
  totalCount = powerTotal + accuracyTotal + curveTotal + goalkeepingTotal;
  totalCountText.SetText(std::to_string(totalCount));
  using CustomiseWidgets::kMostPlayerLevel, CustomiseWidgets::kMostTotal;
  // Passing the same value twice draws a plain bar without an increment. A level of 4 with a ball
  // stat of 3 fills 7 of 11, whereas a goalkeeping level of 3 fills 3 of 6.
  power->SetSlider(powerTotal, powerTotal, kMostTotal, false);
  accuracy->SetSlider(accuracyTotal, accuracyTotal, kMostTotal, false);
  curve->SetSlider(curveTotal, curveTotal, kMostTotal, false);
  goalkeeping->SetSlider(goalkeepingTotal, goalkeepingTotal, kMostPlayerLevel, false);
}

#include "economy/customise/attribute_widgets.h"

#include <cstdlib>

#include "core/session/data_manager.h"

REGISTER_BEHAVIOUR(CustomiseTotalSkill);

namespace CustomiseWidgets {

void SetPopupAttribute(const engine::Object& row, int current, int updated, int total, bool showDifference) {
  const int difference = std::abs(current - updated);
  std::string increment = std::to_string(difference);
  if (showDifference) increment.insert(0, current < updated ? "+" : "-");
  const float scale = total > 0 ? 1.0f / static_cast<float>(total) : 0;
  const bool changes = current != updated;
  row.Set("count", std::to_string(current));
  row.Set("arrow", changes && !showDifference);
  row.Set("falls", current > updated);
  row.Set("increment", changes ? increment : std::string());
  row.Set("value", static_cast<float>(std::min(current, updated)) * scale);
  row.Set("coloured", changes ? static_cast<float>(std::max(current, updated)) * scale : 0.0f);
  row.Set("tone", current < updated ? kUpgradeColor : kDowngradeColor);
}

void SetCardProgress(const engine::Object& bar, int current, int total) {
  bar.Set("ready", current >= total);
  bar.Set("value",
          total > 0 ? std::min(1.0f, static_cast<float>(current) / static_cast<float>(total)) : 1.0f);
  bar.Set("caption", fmt::format("{}/{}", current, total));
}

int CalculateTotalSkill(const UserDetails& player) {
  const UserPlayingAttributes& own = player.userPlayingAttributes;
  const BallStats& ball = player.ballDetails.selectedBall.stats;
  return ball.power + own.power.playerLevel + ball.accuracy + own.accuracy.playerLevel +
         own.curve.playerLevel + ball.curve + own.goalKeeping.playerLevel;
}

}  // namespace CustomiseWidgets

void CustomiseTotalSkill::OnCreate() {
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
  arrow.SetRotation(now >= totalSkill ? 0 : 180);
  score.SetColor(tone);
}

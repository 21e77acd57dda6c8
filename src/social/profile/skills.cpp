#include "social/profile/skills.h"

#include <algorithm>

#include "core/records/ui_constants.h"
#include "core/records/user_details.h"
#include "core/session/data_manager.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(AttributeBarFill);
REGISTER_BEHAVIOUR(Skills);

void AttributeBarFill::ShowBar(int segments, int player, int ball) {
  total = std::max(segments, 0);
  statTotal = std::clamp(player, 0, total) + std::clamp(ball, 0, total - std::clamp(player, 0, total));
  const int own = std::clamp(player, 0, total);
  GetObject().Set("total", total);
  GetObject().Set("player", own);
  GetObject().Set("ball", statTotal - own);
  GetObject().Set("pulsed", -1);
}

void AttributeBarFill::ShowUpgrade() {
  base::log::Debug("StatTotal: {}", statTotal);
  if (statTotal >= total) return;
  GetObject().Set("pulsed", statTotal);
}

std::vector<HomeScreen::SkillsData> Skills::SetAttributeStats(const UserDetails& player) {
  const auto& attributes = player.userPlayingAttributes;
  const BallStats& ball = player.ballDetails.selectedBall.stats;
  constexpr int kFull = totalPlayerAttribute + totalBallAttribute;
  return {{.title = UIConstants::POWER,
           .playerAttr = attributes.power.playerLevel,
           .ballAttr = ball.power,
           .totalAttr = kFull},
          {.title = UIConstants::ACCURACY,
           .playerAttr = attributes.accuracy.playerLevel,
           .ballAttr = ball.accuracy,
           .totalAttr = kFull},
          {.title = UIConstants::CURVE,
           .playerAttr = attributes.curve.playerLevel,
           .ballAttr = ball.curve,
           .totalAttr = kFull},
          {.title = UIConstants::GOALKEEPING,
           .playerAttr = attributes.goalKeeping.playerLevel,
           .ballAttr = 0,
           .totalAttr = totalPlayerAttribute}};
}

void Skills::SetProfilePlayerRating() {
  const auto rows = SetAttributeStats(DataManager::UIData::playerDetails);
  int sum = 0;
  for (std::size_t row = 0; row < rows.size() && row < titles.size(); ++row) {
    const auto& skill = rows[row];
    sum += skill.playerAttr + skill.ballAttr;
    titles[row].SetText(LanguageUtils::GetLocaleString(skill.title));
    values[row].SetText(std::to_string(skill.playerAttr + skill.ballAttr));
    bars[row]->ShowBar(skill.totalAttr, skill.playerAttr, skill.ballAttr);
  }
  totalAttributesText.SetText(std::to_string(sum));
}

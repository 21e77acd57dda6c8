/*
 * Composes a level's aim from its data and shows it for a limited time. SetLevel only fills in the
 * texts; Show starts a timer that ends in Hide, which may also be called sooner.
 */
#include "practice/hud/level_objective.h"

#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(LevelObjective);

namespace {

constexpr float kShownSeconds = 4;

}  // namespace

void LevelObjective::SetLevel(const LevelDataSO& level) {
  const bool aimsAtTargets = level.bullsEyeInfo.bullsEyeCount > 0;
  objectiveText.SetText(
      LanguageUtils::GetSmartString(aimsAtTargets ? "Practice_Aim_Targets" : "Practice_Aim_Goals",
                                    {{"count", std::to_string(level.targetHitCount)}}));
  // A level may bring both, and then the hint names both: the wind panel is on screen as well as the wall.
  const bool wall = !level.stoppers.empty();
  const bool wind = level.windInfo.windStatus;
  const char* const key = wall && wind ? "Practice_Aim_Wind_Wall"
                          : wall       ? "Practice_Aim_Wall"
                          : wind       ? "Practice_Aim_Wind"
                                       : nullptr;
  // With neither wall nor wind the key is null, and the empty hint switches its text off.
  const std::string hint = key ? LanguageUtils::GetLocaleString(key) : std::string();
  hintText.SetText(hint);
  hintText.SetActive(!hint.empty());
}

void LevelObjective::Show() {
  GetObject().Set("shown", true);
  // A timer left from an earlier Show would otherwise cut this one short.
  hiding.Stop();
  hiding = After(kShownSeconds, [this] { Hide(); });
}

void LevelObjective::Hide() {
  hiding.Stop();
  GetObject().Set("shown", false);
}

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
  std::string hint;
  if (!level.stoppers.empty()) {
    hint = LanguageUtils::GetLocaleString("Practice_Aim_Wall");
  } else if (level.windInfo.windStatus) {
    hint = LanguageUtils::GetLocaleString("Practice_Aim_Wind");
  }
  hintText.SetText(hint);
  hintText.SetActive(!hint.empty());
}

void LevelObjective::Show() {
  GetObject().Set("shown", true);
  hiding.Stop();
  hiding = After(kShownSeconds, [this] { Hide(); });
}

void LevelObjective::Hide() {
  hiding.Stop();
  GetObject().Set("shown", false);
}

/*
 * Shows a level's progress as two rows of icons, hits to make and balls to kick. In both, the
 * list's size is the total, and a counter is at once the number used and the index of the next
 * icon, so a new level replaces the icons and resets the counter together.
 */
#include "practice/hud/level_counters.h"

#include "engine/animation/tween.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(TargetHitCounter);
REGISTER_BEHAVIOUR(ShootBallCounter);

std::string LevelCaption(int level) {
  return fmt::format("{} {}", LanguageUtils::GetLocaleString("Level"), level);
}

void TargetHitCounter::InitializeDots(int targetCount, int currentLevel) {
  for (const engine::Widget& dot : std::exchange(dotImages, {})) dot.Destroy();
  for (int i = 0; i < targetCount; ++i) {
    dotImages.push_back(engine::Instantiate(dotPrefab, dotsContainer).As<engine::Widget>());
  }
  currentHits = 0;
  levelText.SetText(LevelCaption(currentLevel));
}

void TargetHitCounter::OnTargetHit() {
  // Further hits would index past the last dot.
  if (IsTargetAchieved()) return;
  const engine::Widget& dot = dotImages[currentHits++];
  dot.Set("filled", true);
  dot.SetScale(1.8f);
  engine::ScaleTo(dot, 1, 0.35f).SetEase(engine::Ease::OutBack);
}

void ShootBallCounter::SetUpNewLevel(int count) {
  for (const engine::Image& icon : std::exchange(ballIcons, {})) icon.Destroy();
  consumedBalls = 0;
  AddExtraBalls(count);
}

void ShootBallCounter::AddExtraBalls(int extraCount) {
  // New icons go at the end, so the consumed ones keep their places: 5 balls with 4 gone and 3
  // added leave 8 - 4 = 4.
  for (int i = 0; i < extraCount; ++i) {
    ballIcons.push_back(engine::Instantiate(ballIconPrefab, ballCounterPanel).As<engine::Image>());
  }
}

void ShootBallCounter::ConsumeBall() {
  if (IsAllShotsConsumed()) return;
  const engine::Image& icon = ballIcons[consumedBalls++];
  icon.SetColor(consumedColor);
  engine::ScaleTo(icon, 0.75f, 0.2f);
}

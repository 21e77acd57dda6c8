/*
 * Drives both labels of a flight from one progress value, and raises stopSpawning at the end,
 * which CurrencyLerping polls before it launches each icon.
 */
#include "economy/currency/currency_text_animation.h"

#include <cmath>

#include "engine/assets/localisation.h"
#include "ui/animations/progress.h"

namespace {

std::int64_t CountedUpwards(std::int64_t from, std::int64_t to, float progress) {
  // Fractions round up in both directions: from 10 to 0 at a quarter gives 8, from 0 to 10 gives
  // 3. At progress 1 the result is exactly `to`.
  return from + static_cast<std::int64_t>(std::ceil(static_cast<double>(to - from) * progress));
}

}  // namespace

void CurrencyTextAnimation::Initialize(engine::Text startText, engine::Text endText, int startVal, int endVal,
                                       std::int64_t targetInitialVal, float animDuration, bool isCoin) {
  startPointText = std::move(startText);
  endPointText = std::move(endText);
  startValue = startVal;
  endValue = endVal;
  targetInitialValue = targetInitialVal;
  duration = animDuration;
  isCoinAnim = isCoin;
  stopSpawning = false;
}

void CurrencyTextAnimation::StartAnimation() {
  // A count still running would go on writing to the labels beside the new one.
  StopAllRoutines();
  StartRoutine(Count());
}

engine::Routine CurrencyTextAnimation::Count() {
  co_await Progress(duration, [this](float progress) { Show(progress); });
  stopSpawning = true;
}

// Either label may close with its screen while the other is still on show.
void CurrencyTextAnimation::Show(float progress) const {
  if (startPointText) {
    startPointText.SetText(
        fmt::format("<sprite={}> {}", isCoinAnim ? 0 : 1,
                    engine::LocaliseNumber(CountedUpwards(startValue, endValue, progress))));
  }
  if (endPointText) {
    // The same count with its ends swapped: for 50 to 0 onto 500, halfway shows 25 and 525, and
    // the end 0 and 550.
    endPointText.SetText(DescribeTotal(targetInitialValue + CountedUpwards(endValue, startValue, progress)));
  }
}

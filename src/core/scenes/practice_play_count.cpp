/*
 * Keeps a visit count and the day of the last visit in the stored preferences. The reset has to
 * run before a new day's first visit, since counting stamps today's date on whatever count is
 * there.
 */
#include "core/scenes/practice_play_count.h"

#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"
#include "engine/time.h"

using PlayerPrefsConstant::PRACTICE_MODE_PLAYED_COUNT;
using PlayerPrefsConstant::PRACTICE_MODE_PLAYED_TIME;

namespace {

std::string Today() { return base::FormatTime(engine::Now(), base::kDatePattern); }

}  // namespace

void ResetPracticeModePlayedData() {
  // With no stored day the fallback is today, so nothing is reset. The old day stays stored until
  // the next visit, and a repeated call just writes 0 again.
  if (engine::prefs::GetString(PRACTICE_MODE_PLAYED_TIME, Today()) != Today()) {
    engine::prefs::SetInt(PRACTICE_MODE_PLAYED_COUNT, 0);
  }
}

void UpdatePracticeModePlayedData() {
  engine::prefs::SetInt(PRACTICE_MODE_PLAYED_COUNT, engine::prefs::GetInt(PRACTICE_MODE_PLAYED_COUNT) + 1);
  engine::prefs::SetString(PRACTICE_MODE_PLAYED_TIME, Today());
}

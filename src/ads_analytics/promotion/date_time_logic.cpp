/*
 * Keeps one date string in the preferences and reads it back as midnight in UTC or in local time.
 * Both day counts record today when that string does not parse, so merely asking can write to the
 * preferences.
 */
#include "ads_analytics/promotion/date_time_logic.h"

#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"
#include "engine/time.h"

namespace DateTimeLogic {
namespace {

using PlayerPrefsConstant::DATE_FIRST_OPENED;

std::optional<base::TimePoint> StoredMidnight(base::Zone zone) {
  return base::ParseTime(engine::prefs::GetString(DATE_FIRST_OPENED), base::kDatePattern, zone);
}

}  // namespace

void RecordFirstOpened() {
  engine::prefs::SetString(DATE_FIRST_OPENED, base::FormatTime(engine::Now(), base::kDatePattern));
  engine::prefs::Save();
}

std::optional<base::TimePoint> GetDateFirstOpened() { return StoredMidnight(base::Zone::Utc); }

int GetDaysFirstOpened() {
  if (const auto first = GetDateFirstOpened()) return base::CalendarDaysBetween(*first, engine::Now());
  RecordFirstOpened();
  return 0;
}

bool DaysPassedSinceFirstOpened(int days) {
  // Elapsed time counts here, not calendar days: with days = 3 and a stored 1st, this turns true
  // 72 hours after local midnight of the 1st.
  if (const auto first = StoredMidnight(base::Zone::Local))
    return engine::Now() - *first >= std::chrono::days(days);
  RecordFirstOpened();
  return false;
}

}  // namespace DateTimeLogic

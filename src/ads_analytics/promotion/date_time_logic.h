#pragma once

#include <optional>

#include "base/clock.h"

// The day on which the game was first opened. When it is missing or unreadable, it becomes today.
namespace DateTimeLogic {

void RecordFirstOpened();
// Midnight of that day, in UTC.
std::optional<base::TimePoint> GetDateFirstOpened();
// In whole UTC days; negative when the clock was set back.
int GetDaysFirstOpened();
// Counted from the local midnight of that day.
bool DaysPassedSinceFirstOpened(int days);

}  // namespace DateTimeLogic

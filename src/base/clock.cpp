/*
 * Reads the system time and converts time points to and from text and calendar days through Qt, in
 * UTC or local time.
 */
#include "base/clock.h"

#include <QDateTime>
#include <QLocale>

#include "base/qt_strings.h"

namespace base {
namespace {

Qt::TimeSpec ToSpec(Zone zone) { return zone == Zone::Utc ? Qt::UTC : Qt::LocalTime; }

QDateTime ToDateTime(TimePoint time, Zone zone) {
  return QDateTime::fromMSecsSinceEpoch(ToUnixMilliseconds(time), ToSpec(zone));
}

}  // namespace

TimePoint SystemClock::Now() const {
  // Whole milliseconds survive the way through Unix milliseconds and back unchanged.
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::string FormatTime(TimePoint time, std::string_view pattern, Zone zone) {
  return QLocale::c().toString(ToDateTime(time, zone), ToQString(pattern)).toStdString();
}

std::optional<TimePoint> ParseTime(std::string_view text, std::string_view pattern, Zone zone) {
  QDateTime time = QLocale::c().toDateTime(ToQString(text), ToQString(pattern));
  // Keeps the date and hour as read and changes only the zone that they are taken to be in.
  time.setTimeSpec(ToSpec(zone));
  if (!time.isValid()) return std::nullopt;
  return FromUnixMilliseconds(time.toMSecsSinceEpoch());
}

int CalendarDaysBetween(TimePoint from, TimePoint to, Zone zone) {
  // Counts dates, not spans of 24 hours: 23:59 to 00:01 is one day, and a negative number means
  // that `to` lies earlier.
  return static_cast<int>(ToDateTime(from, zone).daysTo(ToDateTime(to, zone)));
}

}  // namespace base

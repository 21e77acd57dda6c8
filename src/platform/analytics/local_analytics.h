#pragma once

#include <vector>

#include "base/files.h"
#include "base/record.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/attribution.h"

// The local stand-ins for the services that only take reports. Each appends to a file in the data folder.
namespace platform {

// A file with one JSON value on each line.
class Journal {
 public:
  // A file that has grown large is set aside as NAME.old, so that the disk does not fill.
  explicit Journal(std::string_view fileName);

  void Append(const base::Json& entry) const;
  // Skips what a crash left half written.
  std::vector<base::Json> Entries() const;

 private:
  base::Path path;
};

// Lines of {"event": name, "parameters": [[name, value], ...]}. Reals are written with a point.
class LocalAnalytics final : public Analytics {
 public:
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

  const Journal journal{"analytics.jsonl"};
};

class LocalAppEvents final : public AppEvents {
 public:
  void LogAppEvent(std::string_view name, float valueToSum) override;
  // Written as the event "activate_app".
  void ActivateApp() override;

  const Journal journal{"app_events.jsonl"};
};

class LocalCrashReports final : public CrashReports {
 public:
  void RecordException(const std::exception& error) override;

  const Journal journal{"crash_reports.jsonl"};
};

class LocalAttribution final : public Attribution {
 public:
  void Start(const AttributionConfig& config) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
  // The journal says only that a token came: the token itself is the key to the device.
  void SetPushToken(const std::string& token) override;

  const Journal journal{"attribution.jsonl"};
};

}  // namespace platform

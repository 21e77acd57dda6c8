#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace platform {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;

  bool operator==(const AnalyticsParameter&) const = default;
};

// Takes the game's events. Nothing comes back.
class Analytics : public Service {
 public:
  // Names that the service itself defines.
  static constexpr char kEventScreenView[] = "screen_view";
  static constexpr char kParameterScreenName[] = "screen_name";
  static constexpr char kParameterValue[] = "value";

  // The parameters keep their order, and a name may come twice.
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// Facebook's app events, which sum up a value.
class AppEvents : public Service {
 public:
  virtual void LogAppEvent(std::string_view name, float valueToSum) = 0;
  // Tells the network that the game has been opened, once a launch.
  virtual void ActivateApp() = 0;
};

// Takes reports of the failures that the game survives.
class CrashReports : public Service {
 public:
  virtual void RecordException(const std::exception& error) = 0;
};

}  // namespace platform

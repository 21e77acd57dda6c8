/*
 * Collects the parameters of one event and hands them to the platform's analytics. Adding a
 * parameter either stores it or notes that it was ignored, and Log uses that note to tell an event
 * that lost everything from one that never had parameters.
 */
#include "ads_analytics/analytics/firebase_helper.h"

#include <algorithm>

#include "ads_analytics/analytics/params_constant.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/time.h"

// The time is fixed when the event is created, not when it is logged.
FirebaseHelper::FirebaseHelper(std::string_view eventName, bool debugEvent)
    : eventName(eventName),
      debugEvent(debugEvent),
      logTime(base::FormatTime(engine::Now(), "MM/dd/yyyy HH:mm:ss", base::Zone::Local)) {}

FirebaseHelper FirebaseHelper::CreateEvent(std::string_view eventName, bool debugEvent) {
  return {eventName, debugEvent};
}

FirebaseHelper& FirebaseHelper::AddParam(std::string_view key, std::string_view value) {
  return key.empty() ? Ignore() : Add(key, std::string(value.empty() ? "-" : value));
}

void FirebaseHelper::Log() const {
  // Both conditions are needed: an event created with no parameters, such as a plain button click,
  // is valid and goes out with its time alone.
  if (parameters.empty() && ignoredAny) return base::log::Error("Event: Issue with {}", eventName);

  platform::Get<platform::Analytics>().LogEvent(eventName, Generate());
  // The flag governs only the log text below; the event has been sent by now.
  if (!debugEvent) return;

  std::string eventLog = fmt::format("Event: {}({})", eventName, logTime);
  for (const auto& parameter : parameters) {
    eventLog +=
        fmt::format("\nParamName: {}, ParamValue: {}", parameter.name,
                    std::visit([](const auto& value) { return fmt::to_string(value); }, parameter.value));
  }
  // Passed as an argument, so that braces inside a value are not read as format fields.
  base::log::Debug("{}", eventLog);
}

FirebaseHelper& FirebaseHelper::Add(std::string_view key, platform::AnalyticsValue value) {
  // A repeated key keeps its first value, and the later one counts as ignored.
  if (std::ranges::count(parameters, key, &platform::AnalyticsParameter::name) > 0) return Ignore();
  parameters.push_back({std::string(key), std::move(value)});
  return *this;
}

FirebaseHelper& FirebaseHelper::Ignore() {
  ignoredAny = true;
  return *this;
}

std::vector<platform::AnalyticsParameter> FirebaseHelper::Generate() const {
  // An event with a "time" of its own, such as the ping's milliseconds, sends that one alone: one key twice
  // would leave the reader to guess which it meant.
  if (std::ranges::count(parameters, ParamsConstant::TIME, &platform::AnalyticsParameter::name) > 0) {
    return parameters;
  }
  // Built as a new list, so the stored parameters stay unchanged.
  std::vector<platform::AnalyticsParameter> all{{ParamsConstant::TIME, logTime}};
  all.insert(all.end(), parameters.begin(), parameters.end());
  return all;
}

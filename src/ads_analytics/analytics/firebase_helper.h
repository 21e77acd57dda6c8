#pragma once

#include <fmt/ranges.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/analytics/analytics.h"

// Builds one analytics event: CreateEvent(name).AddParam(key, value).Log().
//
// Every event begins with a "time" text, unless it gives a "time" of its own. The first value given for a key
// wins, and an empty text is sent as "-".
class FirebaseHelper {
 public:
  [[nodiscard]] static FirebaseHelper CreateEvent(std::string_view eventName, bool debugEvent = true);

  FirebaseHelper& AddParam(std::string_view key, std::string_view value);

  // Flags and enumerations are sent as whole numbers.
  template <class Number>
  requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> FirebaseHelper& AddParam(
      std::string_view key, Number value) {
    using Sent = std::conditional_t<std::floating_point<Number>, double, std::int64_t>;
    return Add(key, static_cast<Sent>(value));
  }

  // An absent number is left out.
  template <class Number>
  FirebaseHelper& AddParam(std::string_view key, const std::optional<Number>& value) {
    return value ? AddParam(key, *value) : Ignore();
  }

  // An event all of whose parameters were left out is a mistake: it is logged as one, and not sent.
  void Log() const;

 private:
  FirebaseHelper(std::string_view eventName, bool debugEvent);

  FirebaseHelper& Add(std::string_view key, platform::AnalyticsValue value);
  FirebaseHelper& Ignore();
  std::vector<platform::AnalyticsParameter> Generate() const;

  std::string eventName;
  bool debugEvent;
  std::string logTime;
  std::vector<platform::AnalyticsParameter> parameters;
  bool ignoredAny = false;
};

namespace FirebaseUtilsUI {

// Such as "3,14,7".
template <class List>
std::string ConvertToList(const List& list) {
  return fmt::to_string(fmt::join(list, ","));
}

}  // namespace FirebaseUtilsUI

// An event must never fail its caller, so tables are read through this: a bad index gives `fallback`.
template <class Table, class Index>
constexpr auto EntryAt(const Table& table, Index index, typename Table::value_type fallback = {}) {
  const auto position = static_cast<std::size_t>(index);
  return position < table.size() ? table[position] : fallback;
}

// For the events that send a flag as text.
constexpr std::string_view TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

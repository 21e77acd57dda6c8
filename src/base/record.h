#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/files.h"
#include "base/log.h"
#include "base/math.h"

// A record is a plain struct that lists its fields once:
//
//   struct Ball {
//     int level = 1;
//     std::optional<std::string> name;  // Absent is not the same as empty.
//     RECORD_FIELDS(level, name)
//   };
//
// Fields are numbers, flags, enumerations, strings, Bytes (as Base64), Vec2, Vec3, Color, Json, other
// records, and optionals, vectors, arrays and string-keyed maps of those. Records hold values only, so every
// copy is deep. Where a key is no C++ name, write VisitFields by hand.
#define RECORD_FIELDS(...) \
  static void VisitFields(auto& record, auto&& visit) { RECORD_SCAN(RECORD_VISIT(__VA_ARGS__)) }

#define RECORD_VISIT(field, ...) \
  visit(#field, record.field);   \
  __VA_OPT__(RECORD_VISIT_NEXT RECORD_PARENS(__VA_ARGS__))
#define RECORD_VISIT_NEXT() RECORD_VISIT
#define RECORD_PARENS ()
// Each rescan unfolds one more field; these are enough for eighty.
#define RECORD_SCAN(...) RECORD_SCAN16(RECORD_SCAN16(RECORD_SCAN16(RECORD_SCAN16(__VA_ARGS__))))
#define RECORD_SCAN16(...) RECORD_SCAN4(RECORD_SCAN4(RECORD_SCAN4(RECORD_SCAN4(__VA_ARGS__))))
#define RECORD_SCAN4(...) RECORD_SCAN1(RECORD_SCAN1(RECORD_SCAN1(RECORD_SCAN1(__VA_ARGS__))))
#define RECORD_SCAN1(...) __VA_ARGS__

namespace base {

using Json = nlohmann::ordered_json;

// JSON that is malformed or does not fit its record. The message leads to the offending value.
class JsonError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

namespace detail {

struct IgnoreField {
  void operator()(const char*, auto&) const {}
};

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found);
[[noreturn]] void ThrowWithin(std::string_view place, const JsonError& error);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
const Json* FindMember(const Json& object, const char* key);

}  // namespace detail

template <class T>
concept Record = requires(T& record) {
  T::VisitFields(record, detail::IgnoreField{});
};
template <class T>
concept Optional = detail::kIs<T, std::optional>;
template <class T>
concept List = detail::kIs<T, std::vector> && !std::is_same_v<T, Bytes>;
template <class T>
concept Map = detail::kIs<T, std::map>;

// Throws JsonError, also for nesting deep enough to threaten the stack.
Json ParseJson(std::string_view text);
// Compact, unless `indent` is given. Invalid UTF-8 is replaced instead of thrown over.
std::string PrintJson(const Json& json, int indent = -1);

// Fills `value` from `json`, or throws JsonError. A missing key or a null leaves a field as it is (a null
// empties an optional), and unknown keys are ignored.
void Read(const Json& json, bool& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, Bytes& value);
void Read(const Json& json, Vec2& value);
void Read(const Json& json, Vec3& value);
void Read(const Json& json, Color& value);
void Read(const Json& json, Json& value);

template <class T>
void Read(const Json& json, T& value) {
  const auto readPart = [](std::string_view place, const Json& from, auto& part) {
    try {
      Read(from, part);
    } catch (const JsonError& error) {
      detail::ThrowWithin(place, error);
    }
  };
  if (json.is_null()) {
    if constexpr (Optional<T>) value.reset();
  } else if constexpr (Optional<T>) {
    Read(json, value.emplace());
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    Read(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));
    value = static_cast<T>(
        detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (List<T>) {
    if (!json.is_array()) detail::ThrowExpected("a list", json);
    value.clear();
    for (const Json& item : json) {
      typename T::value_type element{};
      readPart(std::to_string(value.size()), item, element);
      value.push_back(std::move(element));
    }
  } else if constexpr (detail::kIsArray<T>) {
    if (!json.is_array() || json.size() != value.size())
      detail::ThrowExpected("a list of fixed length", json);
    for (std::size_t i = 0; i < value.size(); ++i) readPart(std::to_string(i), json[i], value[i]);
  } else if constexpr (Map<T>) {
    if (!json.is_object()) detail::ThrowExpected("an object", json);
    value.clear();
    for (auto item = json.begin(); item != json.end(); ++item) readPart(item.key(), *item, value[item.key()]);
  } else {
    static_assert(Record<T>, "A record needs RECORD_FIELDS");
    if (!json.is_object()) detail::ThrowExpected("an object", json);
    T::VisitFields(value, [&](const char* key, auto& field) {
      if (const Json* member = detail::FindMember(json, key)) readPart(key, *member, field);
    });
  }
}

Json ToJson(float value);
Json ToJson(const Bytes& value);
Json ToJson(Vec2 value);
Json ToJson(Vec3 value);
Json ToJson(Color value);

template <class T>
Json ToJson(const T& value) {
  if constexpr (Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::int64_t>(value));
  } else if constexpr (List<T> || detail::kIsArray<T>) {
    Json list = Json::array();
    for (const typename T::value_type& element : value) list.push_back(ToJson(element));
    return list;
  } else if constexpr (Map<T>) {
    Json object = Json::object();
    for (const auto& [key, element] : value) object[key] = ToJson(element);
    return object;
  } else if constexpr (Record<T>) {
    Json object = Json::object();
    T::VisitFields(value, [&](const char* key, const auto& field) { object[key] = ToJson(field); });
    return object;
  } else {
    return Json(value);
  }
}

// Throws JsonError; null is no value unless T is an optional.
template <class T>
T FromJson(const Json& json) {
  if (!Optional<T> && json.is_null()) detail::ThrowExpected("a value", json);
  T value{};
  Read(json, value);
  return value;
}

template <class T>
std::string Encode(const T& value, int indent = -1) {
  return PrintJson(ToJson(value), indent);
}

// For text from outside: a failure is logged under the name `what` and gives nothing.
template <class T>
std::optional<T> Decode(std::string_view text, std::string_view what) {
  try {
    return FromJson<T>(ParseJson(text));
  } catch (const JsonError& error) {
    log::Error("Cannot read {}: {}", what, error.what());
    return std::nullopt;
  }
}

// For files that ship with the program: throws JsonError, naming the file, when it is missing or damaged.
template <class T>
T LoadRecord(const Path& path) {
  try {
    const auto text = ReadFile(path);
    if (!text) throw JsonError("the file cannot be read");
    return FromJson<T>(ParseJson(*text));
  } catch (const JsonError& error) {
    detail::ThrowWithin(path.native(), error);
  }
}

}  // namespace base

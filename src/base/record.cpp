/*
 * Converts between JSON and the basic values that records are made of; the templates in the header
 * build on these overloads for whole records. Reading checks the type and range before it assigns,
 * and reports a misfit as a JsonError. As that error passes outwards, ThrowWithin puts each
 * enclosing key or index in front of it.
 */
#include "base/record.h"

#include <limits>

#include "base/text.h"

namespace base {
namespace {

constexpr int kMaxNesting = 64;

// Vectors are written as {"x": 1, "y": 2}; hand-written files may also say [1, 2].
void ReadComponents(const Json& json, std::string_view names, std::initializer_list<float*> components) {
  if (json.is_null()) return;
  const bool isList = json.is_array() && json.size() == components.size();
  if (!isList && !json.is_object()) detail::ThrowExpected("a vector", json);
  // A key that is absent leaves its component alone, so {"x": 1} changes only x. A list must have
  // exactly one item per component.
  for (std::size_t i = 0; float* component : components) {
    const char key[] = {names[i], '\0'};
    if (const Json* member = isList ? &json[i] : detail::FindMember(json, key)) Read(*member, *component);
    ++i;
  }
}

}  // namespace

void detail::ThrowExpected(std::string_view expected, const Json& found) {
  // Only numbers are quoted by value, as in "found 3.5"; anything else is named by its type, which
  // keeps long content out of the message.
  throw JsonError(
      fmt::format("expected {}, found {}", expected, found.is_number() ? found.dump() : found.type_name()));
}

void detail::ThrowWithin(std::string_view place, const JsonError& error) {
  // A bad level in the third item of balls reads "balls: 2: level: expected ...".
  throw JsonError(fmt::format("{}: {}", place, error.what()));
}

std::int64_t detail::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
  // Stays empty for whatever cannot be a whole 64-bit number, and so ends in the same error as a
  // number out of range.
  std::optional<std::int64_t> number;
  // Must be tested first, because is_number_integer is also true for unsigned numbers.
  if (json.is_number_unsigned()) {
    if (std::in_range<std::int64_t>(json.get<std::uint64_t>())) number = json.get<std::int64_t>();
  } else if (json.is_number_integer()) {
    number = json.get<std::int64_t>();
  } else if (json.is_number_float()) {
    // Servers that know only one number type write 3 as 3.0.
    const double real = json.get<double>();
    // 3.0 passes and 3.5 does not. The bound comes before the cast, which is undefined for a
    // double outside the integer's range.
    if (real == std::trunc(real) && std::abs(real) < 0x1p63) number = static_cast<std::int64_t>(real);
  } else if (json.is_string()) {
    number = ParseNumber<std::int64_t>(json.get_ref<const std::string&>());
  }
  if (!number || *number < min || *number > max) ThrowExpected("a whole number in range", json);
  return *number;
}

const Json* detail::FindMember(const Json& object, const char* key) {
  const auto member = object.find(key);
  // Points into `object`, so it lasts only as long as that member does.
  return member == object.end() ? nullptr : &*member;
}

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      // JsonError is no Json::exception, so it passes the catch below unchanged.
      if (depth > kMaxNesting) throw JsonError("nested too deeply");
      return true;
    });
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

std::string PrintJson(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void Read(const Json& json, bool& value) {
  if (json.is_null()) return;
  if (!json.is_boolean()) detail::ThrowExpected("true or false", json);
  value = json.get<bool>();
}

void Read(const Json& json, double& value) {
  if (json.is_null()) return;
  if (!json.is_number()) detail::ThrowExpected("a number", json);
  value = json.get<double>();
}

void Read(const Json& json, float& value) {
  // Starts from the current value, so that a null leaves it unchanged.
  double number = value;
  Read(json, number);
  if (std::abs(number) > std::numeric_limits<float>::max()) detail::ThrowExpected("a number in range", json);
  value = static_cast<float>(number);
}

void Read(const Json& json, std::string& value) {
  if (json.is_null()) return;
  if (!json.is_string()) detail::ThrowExpected("a string", json);
  value = json.get<std::string>();
}

void Read(const Json& json, Bytes& value) {
  if (json.is_null()) return;
  auto bytes = FromBase64(FromJson<std::string>(json));
  if (!bytes) detail::ThrowExpected("Base64", json);
  value = std::move(*bytes);
}

void Read(const Json& json, Vec2& value) { ReadComponents(json, "xy", {&value.x, &value.y}); }
void Read(const Json& json, Vec3& value) { ReadComponents(json, "xyz", {&value.x, &value.y, &value.z}); }
void Read(const Json& json, Color& value) {
  ReadComponents(json, "rgba", {&value.r, &value.g, &value.b, &value.a});
}
// Unlike the other overloads, this one stores a null.
void Read(const Json& json, Json& value) { value = json; }

// By way of its shortest decimal form, so that 0.1f is written as 0.1 and not as 0.10000000149.
Json ToJson(float value) { return ParseNumber<double>(fmt::to_string(value)).value_or(value); }
Json ToJson(const Bytes& value) { return ToBase64(value); }
Json ToJson(Vec2 value) { return {{"x", ToJson(value.x)}, {"y", ToJson(value.y)}}; }
Json ToJson(Vec3 value) { return {{"x", ToJson(value.x)}, {"y", ToJson(value.y)}, {"z", ToJson(value.z)}}; }
Json ToJson(Color value) {
  return {{"r", ToJson(value.r)}, {"g", ToJson(value.g)}, {"b", ToJson(value.b)}, {"a", ToJson(value.a)}};
}

}  // namespace base

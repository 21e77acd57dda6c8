/*
 * Keeps typed values under string keys and converts them on reading. An object is a list searched
 * from the front, so the order of its entries survives and a lookup takes longer the more it
 * holds. The typed getters go through Object::Get, which finds the entry, lets the value convert
 * itself and adds the key to an error.
 */
#include "wire/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace wire {
namespace {

// Indexed by the alternative that a value holds, so the names must stay in the order of
// Value::Variant. One name too few still compiles and leaves an empty one at the end.
constexpr std::array<std::string_view, std::variant_size_v<Value::Variant>> kTypeNames{
    "null",        "bool",         "byte",         "short",      "int",         "long",      "float",
    "double",      "string",       "bool array",   "byte array", "short array", "int array", "long array",
    "float array", "double array", "string array", "array",      "object",      "text"};

}  // namespace

// Entry holds a Value, which can hold an Object, so these are defined here, where all three types
// are complete.
Object::Object() = default;
Object::Object(const Object&) = default;
Object::Object(Object&&) noexcept = default;
Object& Object::operator=(const Object&) = default;
Object& Object::operator=(Object&&) noexcept = default;
Object::~Object() = default;

// Goes through Put, so a repeated key keeps its first place and its last value: a=1, b=2, a=3
// becomes a=3, b=2.
Object::Object(std::initializer_list<Entry> initial) {
  for (const Entry& entry : initial) Put(entry.key, entry.value);
}

Object Object::FromEntries(std::vector<Entry> entries) {
  Object object;
  object.entries = std::move(entries);
  return object;
}

Object& Object::Put(std::string_view key, Value value) {
  for (Entry& entry : entries) {
    if (entry.key != key) continue;
    entry.value = std::move(value);
    return *this;
  }
  entries.push_back({std::string(key), std::move(value)});
  return *this;
}

void Object::Remove(std::string_view key) {
  // FromEntries may have let in duplicates; erasing just the first would bring the next one to
  // light.
  std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
}

int Object::Size() const { return static_cast<int>(entries.size()); }

const Value* Object::Find(std::string_view key) const {
  for (const Entry& entry : entries) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

bool Object::GetBool(std::string_view key) const { return Get<bool>(key); }
int Object::GetInt(std::string_view key) const { return Get<int>(key); }
std::int64_t Object::GetLong(std::string_view key) const { return Get<std::int64_t>(key); }
float Object::GetFloat(std::string_view key) const { return Get<float>(key); }
double Object::GetDouble(std::string_view key) const { return Get<double>(key); }
std::string Object::GetString(std::string_view key) const { return Get<std::string>(key); }
base::Bytes Object::GetBytes(std::string_view key) const { return Get<base::Bytes>(key); }
std::vector<int> Object::GetInts(std::string_view key) const { return Get<std::vector<int>>(key); }
std::vector<float> Object::GetFloats(std::string_view key) const { return Get<std::vector<float>>(key); }
std::vector<std::string> Object::GetStrings(std::string_view key) const {
  return Get<std::vector<std::string>>(key);
}
Array Object::GetArray(std::string_view key) const { return Get<Array>(key); }
Object Object::GetObject(std::string_view key) const { return Get<Object>(key); }

// Order counts: the same entries in another order are not equal.
bool Object::operator==(const Object& other) const { return entries == other.entries; }

bool Value::operator==(const Value& other) const { return content == other.content; }

std::int64_t Value::AsInteger(std::int64_t min, std::int64_t max) const {
  const auto widen = [this]<class T>(const T& held) -> std::int64_t {
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
      return held;
    } else {
      ThrowMismatch(0);
    }
  };
  const std::int64_t number = std::visit(widen, content);
  // Asked for as a byte, a short of 300 is checked against 0 to 255 and throws.
  if (number < min || number > max) throw Error(fmt::format("{} is out of range", number));
  return number;
}

double Value::AsReal(double max) const {
  const auto widen = [this]<class T>(const T& held) -> double {
    if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
      return static_cast<double>(held);
    } else {
      ThrowMismatch(0.0);
    }
  };
  const double number = std::visit(widen, content);
  // NaN passes, since comparing it gives false; a double of 1e39 asked for as a float exceeds
  // about 3.4e38 and throws.
  if (std::abs(number) > max) throw Error(fmt::format("{} is out of range", number));
  return number;
}

void Value::ThrowMismatch(const Value& wanted) const {
  throw Error(
      fmt::format("expected {}, found {}", kTypeNames[wanted.content.index()], kTypeNames[content.index()]));
}

}  // namespace wire

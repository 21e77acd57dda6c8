#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/bytes.h"

namespace wire {

// Bytes that break the protocol, a value that is not of the kind asked for, or one too big to send.
class Error : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Value;
using Array = std::vector<Value>;

// A string that may be longer than 65,535 bytes.
struct Text {
  std::string utf8;
  bool operator==(const Text&) const = default;
};

// Typed values under string keys, in the order in which they were put. The C++ type of a value is its type on
// the wire:
//
//   wire::Object request{{"user_id", id}, {"slot", 2}, {"level", std::int16_t{3}}};
class Object {
 public:
  struct Entry;

  Object();
  Object(std::initializer_list<Entry> initial);
  Object(const Object&);
  Object(Object&&) noexcept;
  Object& operator=(const Object&);
  Object& operator=(Object&&) noexcept;
  ~Object();
  // Takes the entries as they are; of two with the same key, the first counts.
  static Object FromEntries(std::vector<Entry> entries);

  // Adds the value, or replaces the one under the same key.
  Object& Put(std::string_view key, Value value);
  void Remove(std::string_view key);

  const std::vector<Entry>& Entries() const { return entries; }
  int Size() const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // Null when the key is missing.
  const Value* Find(std::string_view key) const;

  // A missing key reads as the type's empty value; otherwise as Value::As, with the key named in the error.
  template <class T>
  T Get(std::string_view key) const;
  // As Get, but moves the value out when it is a T, and leaves a null in its place.
  template <class T>
  T Release(std::string_view key);
  bool GetBool(std::string_view key) const;
  int GetInt(std::string_view key) const;
  std::int64_t GetLong(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  double GetDouble(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  base::Bytes GetBytes(std::string_view key) const;
  std::vector<int> GetInts(std::string_view key) const;
  std::vector<float> GetFloats(std::string_view key) const;
  std::vector<std::string> GetStrings(std::string_view key) const;
  Array GetArray(std::string_view key) const;
  Object GetObject(std::string_view key) const;

  bool operator==(const Object& other) const;

 private:
  std::vector<Entry> entries;
};

template <class T, class Variant>
inline constexpr bool kIsAlternative = false;
template <class T, class... Types>
inline constexpr bool kIsAlternative<T, std::variant<Types...>> = (std::same_as<T, Types> || ...);

// One value of any of the protocol's types.
class Value {
 public:
  // An alternative's index is its type byte on the wire, but for Text.
  using Variant =
      std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float,
                   double, std::string, std::vector<bool>, base::Bytes, std::vector<std::int16_t>,
                   std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<float>,
                   std::vector<double>, std::vector<std::string>, Array, Object, Text>;

  Value() = default;
  // Only the protocol's own types convert, so nothing is widened or narrowed by accident.
  template <class T, std::enable_if_t<kIsAlternative<T, Variant>, int> = 0>
  Value(T value) : content(std::in_place_type<T>, std::move(value)) {}
  Value(const char* text) : content(std::string(text)) {}
  Value(std::string_view text) : content(std::string(text)) {}

  const Variant& Content() const { return content; }
  bool IsNull() const { return Is<std::monostate>(); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(content);
  }

  // Null reads as the type's empty value, a number as any type of number that it fits, and Text as a string.
  // Anything else that is not a T throws Error.
  template <class T>
  T As() const;
  // As As, but moves the value out when it is a T.
  template <class T>
  T Release();

  bool operator==(const Value& other) const;

 private:
  std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
  double AsReal(double max) const;
  [[noreturn]] void ThrowMismatch(const Value& wanted) const;

  Variant content;
};

struct Object::Entry {
  std::string key;
  Value value;
  bool operator==(const Entry&) const = default;
};

template <class T>
T Value::As() const {
  if (const T* exact = std::get_if<T>(&content)) return *exact;
  if (IsNull()) return T{};
  if constexpr (std::floating_point<T>) {
    return static_cast<T>(AsReal(std::numeric_limits<T>::max()));
  } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    return static_cast<T>(AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else {
    if constexpr (std::same_as<T, std::string>) {
      if (const Text* text = std::get_if<Text>(&content)) return text->utf8;
    }
    ThrowMismatch(T{});
  }
}

template <class T>
T Value::Release() {
  if (T* exact = std::get_if<T>(&content)) return std::exchange(*exact, T{});
  return As<T>();
}

template <class T>
T Object::Get(std::string_view key) const {
  const Value* value = Find(key);
  try {
    return value ? value->As<T>() : T{};
  } catch (const Error& error) {
    throw Error('"' + std::string(key) + "\": " + error.what());
  }
}

template <class T>
T Object::Release(std::string_view key) {
  auto entry = std::ranges::find(entries, key, &Entry::key);
  try {
    return entry != entries.end() ? entry->value.Release<T>() : T{};
  } catch (const Error& error) {
    throw Error('"' + std::string(key) + "\": " + error.what());
  }
}

}  // namespace wire

#include "core/records/string_parser.h"

#include <algorithm>
#include <span>

#include "base/log.h"
#include "base/text.h"
#include "core/records/sound_numbers.h"

namespace {

using base::Json;
using base::JsonError;
using Segments = std::span<const std::string_view>;

// Stricter than reading a reply: neither "12" nor 12.0 is a whole number here.
template <class T>
void SetProperty(T& field, const Json& value) {
  if constexpr (base::Optional<T>) {
    SetProperty(field.emplace(), value);
  } else if constexpr (base::Record<T> || base::List<T>) {
    field = base::FromJson<T>(value.is_string() ? base::ParseJson(value.get<std::string>()) : value);
  } else {
    constexpr bool kIsWholeNumber = std::is_integral_v<T> && !std::is_same_v<T, bool>;
    if (kIsWholeNumber && !value.is_number_integer()) throw JsonError("expected a whole number");
    field = base::FromJson<T>(value);
  }
}

// Calls `use` with the field of that name; false when `owner` has none.
template <class T, class Use>
bool WithProperty(T& owner, std::string_view name, Use use) {
  bool found = false;
  if constexpr (base::Record<T>) {
    T::VisitFields(owner, [&](const char* key, auto& field) {
      if (found || !base::EqualsIgnoringCase(key, name)) return;
      found = true;
      use(field);
    });
  }
  return found;
}

// The 2 of "bags[2]".
std::size_t IndexIn(std::string_view segment) {
  const auto open = segment.find('[');
  const auto close = segment.find_first_not_of("0123456789", open + 1);
  if (close == std::string_view::npos || close == open + 1 || segment[close] != ']') {
    throw JsonError(fmt::format("Contains non number values in [] for {}", segment));
  }
  const auto index = base::ParseNumber<int>(segment.substr(open + 1, close - open - 1));
  if (!index) throw JsonError(fmt::format("Could not parse in Index Element as integer for {}", segment));
  return *index;
}

// Follows `path` from `current` and stores `value` where it ends.
template <class T>
void Assign(T& current, Segments path, const Json& value) {
  if (path.empty()) return SetProperty(current, value);

  if constexpr (base::Optional<T>) {
    if (!current) throw JsonError(fmt::format("There is no record to hold {}", path.front()));
    Assign(*current, path, value);
  } else {
    const std::string_view segment = path.front();
    const std::string_view name = segment.substr(0, segment.find('['));
    const Segments rest = path.subspan(1);
    const bool isIndexed = name.size() < segment.size();
    const std::size_t index = isIndexed ? IndexIn(segment) : 0;

    const bool found = WithProperty(current, name, [&]<class Field>(Field& field) {
      if (!isIndexed) return Assign(field, rest, value);
      if constexpr (base::List<Field>) {
        // A path that ends in an index only picks the element: nothing is written, and it counts as done.
        if (index < field.size()) return rest.empty() ? void() : Assign(field[index], rest, value);
      }
      throw JsonError(fmt::format("Index out of range for list property. for {}", name));
    });
    if (found) return;
    if (isIndexed || rest.empty()) {
      throw JsonError(fmt::format("The property does not exist on the object. for {}", name));
    }
    // The server's paths may pass through levels that the profile does not have.
    Assign(current, rest, value);
  }
}

}  // namespace

bool StringParser::TryParse(UserDetails& details, std::string_view hashMapJson) {
  const auto changes = base::Decode<std::vector<UserInfoKeyWise>>(hashMapJson, "the profile update");
  if (!changes) return false;

  UserDetails updated = details;
  StringParser parser(updated);
  for (const auto& [path, data] : *changes) {
    base::log::Debug("Path is: {}", path);
    base::log::Debug("Data is: {} which is of type{}", base::PrintJson(data), data.type_name());
    if (!parser.UpdateValue(path, data)) return false;
  }
  // The changes are numbers from outside like any other, and the result screen subtracts the XP before.
  try {
    RequireSoundNumbers(updated);
  } catch (const base::JsonError& error) {
    base::log::Error("The profile update leaves a number out of range: {}", error.what());
    return false;
  }
  details = std::move(updated);
  return true;
}

bool StringParser::UpdateValue(std::string_view key, const Json& value) {
  // Far more than any real path has; it bounds the recursion.
  constexpr std::size_t kMaxSegments = 64;
  try {
    const auto path = base::Split(key, '.');
    if (path.empty() || path.size() > kMaxSegments) throw JsonError("The path is empty or too long");
    Assign(user, path, value);
    return true;
  } catch (const JsonError& error) {
    base::log::Error("Error Found in String Parsing: Returning Original copy\n{}", error.what());
    return false;
  }
}

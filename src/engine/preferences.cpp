/*
 * Keeps the preferences in memory as one JSON object, read from disk on first use. Setters and
 * deletions alter only that object and mark it as changed; Save then writes the whole of it if the
 * mark is set. Lookups that find nothing yield a shared null, which fails the getters' type checks
 * and so leads to the fallback.
 */
#include "engine/preferences.h"

#include "base/record.h"
#include "engine/application.h"

namespace engine::prefs {
namespace {

struct Store {
  base::Path path = DataFolder() / "preferences.json";
  base::Json values = base::Json::object();
  bool changed = false;

  // With no file the store starts empty. Text that is not a JSON object also leaves it empty, but
  // is first copied to preferences.json.damaged, as the next Save replaces the file itself.
  Store() {
    const auto text = base::ReadFile(path);
    if (!text) return;
    if (auto stored = base::Decode<base::Json>(*text, "the preferences"); stored && stored->is_object()) {
      values = std::move(*stored);
    } else {
      base::WriteFile(base::Path(path) += ".damaged", *text);
    }
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

const base::Json& Find(std::string_view key) {
  static const base::Json absent;
  const base::Json& values = TheStore().values;
  const auto found = values.find(std::string(key));
  return found == values.end() ? absent : *found;
}

void Set(std::string_view key, base::Json value) {
  const base::Json& old = Find(key);
  // JSON compares 1 and 1.0 as equal. Without the second test, SetFloat(key, 1) after SetInt(key,
  // 1) would be skipped, and GetFloat would go on giving its fallback.
  if (old == value && old.is_number_float() == value.is_number_float()) return;
  TheStore().values[std::string(key)] = std::move(value);
  TheStore().changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const base::Json& value = Find(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const base::Json& value = Find(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const base::Json& value = Find(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, base::ToJson(value)); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// A null stored in the file counts as absent.
bool HasKey(std::string_view key) { return !Find(key).is_null(); }

// Erasing a key that is not there causes no write.
void DeleteKey(std::string_view key) { TheStore().changed |= TheStore().values.erase(std::string(key)) > 0; }

void DeleteAll() {
  TheStore().values.clear();
  TheStore().changed = true;
}

void Save() {
  Store& store = TheStore();
  if (std::exchange(store.changed, false)) base::WriteFile(store.path, base::PrintJson(store.values, 2));
}

}  // namespace engine::prefs

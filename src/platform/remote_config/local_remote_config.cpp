/*
 * Serves configuration values in two stages: Fetch renews the fetched set and its cache file, and
 * Activate makes that set the one that the getters read. Until Activate runs, the getters see only
 * the defaults, even if the constructor has loaded a cache from an earlier run. Keys absent from
 * the active set fall back to the defaults.
 */
#include "platform/remote_config/local_remote_config.h"

#include "base/text.h"
#include "engine/application.h"
#include "engine/assets/asset_index.h"
#include "engine/time.h"

namespace platform {
namespace {

base::Path CacheFile() { return engine::DataFolder() / "remote_config_cache.json"; }

template <class T>
std::optional<T> ReadRecord(const base::Path& path) {
  const auto text = base::ReadFile(path);
  return text ? base::Decode<T>(*text, path.native()) : std::nullopt;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() : fetched(ReadRecord<Fetched>(CacheFile()).value_or(Fetched())) {}

base::Path LocalRemoteConfig::SourceFile() { return engine::DataFolder() / "remote_config.json"; }

void LocalRemoteConfig::SetDefaults(Values values, Done done) {
  defaults = std::move(values);
  onDevice.Respond([done](bool) { done(); });
}

void LocalRemoteConfig::Fetch(std::chrono::hours cacheExpiry, Done done) {
  fetching.Respond([this, cacheExpiry, done](bool succeeds) {
    const auto age = engine::Now() - base::FromUnixMilliseconds(fetched.unixMilliseconds.value_or(0));
    // With an expiry of 12 hours, a fetch 11 hours old is kept and one of exactly 12 is renewed. A
    // negative age, after the clock was set back, counts as stale; otherwise the values could stay
    // for too long. An expiry of zero always renews.
    const bool isFresh = fetched.unixMilliseconds && age.count() >= 0 && age < cacheExpiry;
    if (succeeds && !isFresh) ReadSource();
    // Called whether or not anything was read, so the caller cannot tell a failure from a fresh
    // cache.
    done();
  });
}

void LocalRemoteConfig::Activate(Done done) {
  onDevice.Respond([this, done](bool) {
    // Replaces the whole set, so a key that has gone from the source returns to its default.
    active = fetched.values;
    done();
  });
}

// An unknown or empty value is false, while other text, such as "yes", throws.
bool LocalRemoteConfig::GetBoolean(const std::string& key) const {
  const std::string text = base::ToLower(GetString(key));
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0" || text.empty()) return false;
  throw std::invalid_argument(fmt::format("{} is neither true nor false", key));
}

std::int64_t LocalRemoteConfig::GetLong(const std::string& key) const {
  const auto number = base::ParseNumber<std::int64_t>(GetString(key));
  if (!number) throw std::invalid_argument(fmt::format("{} is no whole number", key));
  return *number;
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
  if (const auto found = active.find(key); found != active.end()) {
    // A JSON string comes without its quotes; other values are printed as JSON, so a number 5
    // becomes "5" for GetLong to parse.
    return found->second.is_string() ? found->second.get<std::string>() : base::PrintJson(found->second);
  }
  const auto found = defaults.find(key);
  if (found == defaults.end()) return "";
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

void LocalRemoteConfig::ReadSource() {
  // The values that the game ships with stand for those of the console; a file in the data folder replaces
  // them all.
  const auto own = base::ReadFile(SourceFile());
  const auto values = own ? base::Decode<decltype(active)>(*own, SourceFile().native())
                          : std::optional(engine::LoadData<decltype(active)>("RemoteConfig"));
  // A file that exists but cannot be decoded keeps the earlier values and their time, so the
  // shipped values do not step in and a stale cache stays stale for the next Fetch.
  if (!values) return;
  fetched = {base::ToUnixMilliseconds(engine::Now()), *values};
  base::WriteFile(CacheFile(), base::Encode(fetched));
}

}  // namespace platform

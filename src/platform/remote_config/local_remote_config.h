#pragma once

#include "base/files.h"
#include "base/record.h"
#include "platform/remote_config/remote_config.h"

namespace platform {

// Fetches from a JSON object in a file that you edit. Without that file, the defaults hold.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  LocalRemoteConfig();

  // remote_config.json in the data folder, which replaces the shipped assets/remote_config.json.
  static base::Path SourceFile();

  void SetDefaults(Values values, Done done) override;
  void Fetch(std::chrono::hours cacheExpiry, Done done) override;
  void Activate(Done done) override;

  bool GetBoolean(const std::string& key) const override;
  std::int64_t GetLong(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;

  Responder fetching;

 private:
  // The last successful fetch, which outlives the run.
  struct Fetched {
    std::optional<std::int64_t> unixMilliseconds;
    std::map<std::string, base::Json> values;

    RECORD_FIELDS(unixMilliseconds, values)
  };

  void ReadSource();

  Values defaults;
  Fetched fetched;
  std::map<std::string, base::Json> active;
  Responder onDevice;
};

}  // namespace platform

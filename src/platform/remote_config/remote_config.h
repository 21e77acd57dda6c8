#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/service.h"

namespace platform {

// Values that tune the game from afar. Each step completes on a later frame, whether or not it succeeded.
class RemoteConfig : public Service {
 public:
  using Value = std::variant<bool, int, std::string>;
  using Values = std::map<std::string, Value>;
  using Done = std::function<void()>;

  virtual void SetDefaults(Values defaults, Done done) = 0;
  // Keeps the last fetch if it is younger than `cacheExpiry`.
  virtual void Fetch(std::chrono::hours cacheExpiry, Done done) = 0;
  // Makes the fetched values the ones that are read.
  virtual void Activate(Done done) = 0;

  // The active value, or else the default. These throw when it cannot be read as the type.
  virtual bool GetBoolean(const std::string& key) const = 0;
  virtual std::int64_t GetLong(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace platform

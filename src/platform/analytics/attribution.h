#pragma once

#include <string>

#include "platform/service.h"

namespace platform {

struct AttributionConfig {
  enum class Environment { Sandbox, Production };

  std::string appToken;
  Environment environment = Environment::Sandbox;
  bool verboseLog = false;
  bool costDataInAttribution = false;
};

// What one impression earned.
struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

// Ties what a player earns us to the campaign that brought him.
class Attribution : public Service {
 public:
  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
  // So that campaigns can reach the device by push.
  virtual void SetPushToken(const std::string& token) = 0;
};

}  // namespace platform

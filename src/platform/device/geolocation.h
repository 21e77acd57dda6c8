#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace platform {

// Where the device is, as two services on the web tell it: one gives the device's public address, the other
// the place of an address.
class Geolocation : public Service {
 public:
  // The address as plain text; empty when it cannot be found.
  virtual void PublicAddress(std::function<void(std::string address)> done) = 0;
  // The JSON record of the place at `path`, the address followed by "/json/": "country_name", "country" (its
  // code), "continent_code" and "city". Empty when there is none.
  virtual void Locate(const std::string& path, std::function<void(std::string record)> done) = 0;
};

}  // namespace platform

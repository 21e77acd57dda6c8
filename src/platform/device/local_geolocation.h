#pragma once

#include "platform/device/geolocation.h"

namespace platform {

// Contacts nobody: the device's address is its own loopback, and the place is read from the system's
// territory and time zone ("Europe/Lisbon" gives Europe and Lisbon).
class LocalGeolocation final : public Geolocation {
 public:
  void PublicAddress(std::function<void(std::string)> done) override;
  void Locate(const std::string& path, std::function<void(std::string)> done) override;

  Responder responder;
};

}  // namespace platform

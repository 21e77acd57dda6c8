#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace platform {

// Analytics reports these numbers.
enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

// The machine that the game runs on.
class Device : public Service {
 public:
  virtual Reachability InternetReachability() const = 0;
  virtual void Vibrate(std::chrono::milliseconds duration) = 0;
  // In the system's browser or store.
  virtual void OpenUrl(std::string_view url) = 0;

  virtual bool IsIPhone() const = 0;
  virtual std::string Model() const = 0;
  // The same on every start on this device; empty when the system gives none.
  virtual std::string UniqueIdentifier() const = 0;
  // From 0 to 1, or -1 when there is no battery.
  virtual float BatteryLevel() const = 0;
  virtual int MemoryMegabytes() const = 0;
  // Only Android tells this.
  virtual std::optional<int> AvailableMemoryMegabytes() const = 0;
};

}  // namespace platform

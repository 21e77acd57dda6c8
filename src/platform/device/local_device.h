#pragma once

#include <functional>
#include <vector>

#include "platform/device/device.h"

namespace platform {

// A desktop computer. Tests read and set its fields.
class LocalDevice final : public Device {
 public:
  Reachability InternetReachability() const override;
  // There is no motor, so this only adds up.
  void Vibrate(std::chrono::milliseconds duration) override { vibrated += duration; }
  void OpenUrl(std::string_view url) override;

  bool IsIPhone() const override { return isIPhone; }
  std::string Model() const override;
  std::string UniqueIdentifier() const override;
  float BatteryLevel() const override;
  int MemoryMegabytes() const override;
  std::optional<int> AvailableMemoryMegabytes() const override { return std::nullopt; }

  std::optional<Reachability> forcedReachability;
  bool isIPhone = false;
  std::chrono::milliseconds vibrated{};
  std::vector<std::string> openedUrls;
  // Hands an address to the desktop's browser; false when none could take it. Tests set their own.
  std::function<bool(std::string_view url)> openInBrowser;
};

}  // namespace platform

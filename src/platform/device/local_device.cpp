#include "platform/device/local_device.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QUrl>
#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/qt_strings.h"
#include "base/text.h"
#include "platform/device/device_memory.h"

namespace platform {

Reachability LocalDevice::InternetReachability() const {
  if (forcedReachability) return *forcedReachability;
  // The loopback interface counts, because the stand-in server is reached through it.
  const bool isAnyUp = std::ranges::any_of(
      QNetworkInterface::allInterfaces(),
      [](const QNetworkInterface& network) { return network.flags().testFlag(QNetworkInterface::IsUp); });
  return isAnyUp ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

void LocalDevice::OpenUrl(std::string_view url) {
  openedUrls.emplace_back(url);
  if (QGuiApplication::platformName() == u"offscreen") return;
  if (!QDesktopServices::openUrl(QUrl(base::ToQString(url)))) base::log::Error("Cannot open {}", url);
}

std::string LocalDevice::UniqueIdentifier() const { return QSysInfo::machineUniqueId().toStdString(); }

std::string LocalDevice::Model() const {
  return (QSysInfo::prettyProductName() + u' ' + QSysInfo::currentCpuArchitecture()).toStdString();
}

float LocalDevice::BatteryLevel() const {
  const std::string capacity = base::ReadFile("/sys/class/power_supply/BAT0/capacity").value_or("");
  const auto percent = base::ParseNumber<int>(base::Trim(capacity));
  return percent ? static_cast<float>(*percent) / 100 : -1;
}

int LocalDevice::MemoryMegabytes() const { return static_cast<int>(SystemMemoryMegabytes()); }

}  // namespace platform

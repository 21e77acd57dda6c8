/*
 * Answers questions about the machine from Qt and from Linux's power files, and hands links to the
 * browser. The public fields for reachability and for opening links are looked at before the
 * system is asked, so a test can decide both answers.
 */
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
#include "platform/notice.h"

namespace platform {

Reachability LocalDevice::InternetReachability() const {
  if (forcedReachability) return *forcedReachability;
  // The loopback interface counts, because the stand-in server is reached through it.
  const bool isAnyUp = std::ranges::any_of(
      QNetworkInterface::allInterfaces(),
      [](const QNetworkInterface& network) { return network.flags().testFlag(QNetworkInterface::IsUp); });
  return isAnyUp ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

// As a phone says when no app can open a link, the player is told when no browser took the page.
void LocalDevice::OpenUrl(std::string_view url) {
  // Recorded before the attempt, so an address that no browser took is in the list too.
  openedUrls.emplace_back(url);
  // A handler that is set decides alone. Without one, the offscreen platform counts as success and
  // the desktop is not asked.
  const bool opened = openInBrowser ? openInBrowser(url)
                                    : QGuiApplication::platformName() == u"offscreen" ||
                                          QDesktopServices::openUrl(QUrl(base::ToQString(url)));
  if (opened) return;
  base::log::Warning("No browser could open {}", url);
  ShowNotice("Browser_Unavailable", true);
}

std::string LocalDevice::UniqueIdentifier() const { return QSysInfo::machineUniqueId().toStdString(); }

std::string LocalDevice::Model() const {
  return (QSysInfo::prettyProductName() + u' ' + QSysInfo::currentCpuArchitecture()).toStdString();
}

float LocalDevice::BatteryLevel() const {
  // A battery file that cannot be read becomes empty text. A content of "87" with its line end is
  // trimmed and gives 0.87; what does not parse as a number gives -1.
  const std::string capacity = base::ReadFile("/sys/class/power_supply/BAT0/capacity").value_or("");
  const auto percent = base::ParseNumber<int>(base::Trim(capacity));
  return percent ? static_cast<float>(*percent) / 100 : -1;
}

int LocalDevice::MemoryMegabytes() const { return static_cast<int>(SystemMemoryMegabytes()); }

}  // namespace platform

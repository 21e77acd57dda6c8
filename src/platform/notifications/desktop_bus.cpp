/*
 * Shows notifications through the desktop's service on the D-Bus session bus. The constructor
 * looks for the service and, if it is there, subscribes to its signals; without it the object
 * stays usable but shows nothing. The caller's ids and those of the service differ, so `shown`
 * maps one to the other: Show fills it, closing empties it, and signals search it backwards to
 * reach `onAction` and `onClosed`.
 */
#include "platform/notifications/desktop_bus.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusInterface>
#include <QtDBus/QDBusReply>
#include <map>

#include "base/log.h"
#include "base/qt_strings.h"

namespace platform {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
constexpr int kCallTimeout = 3000;  // Milliseconds: a service that hangs must not hang the game.

// Qt delivers bus signals to slots of a QObject, so this passes them on to plain functions. The
// slots' parameter types must match the SLOT texts in the constructor, because they are looked up
// by name at run time.
class Listener : public QObject {
  Q_OBJECT

 public:
  std::function<void(quint32, QString)> actionInvoked;
  std::function<void(quint32)> closed;

 public slots:
  void OnActionInvoked(quint32 id, const QString& key) {
    if (actionInvoked) actionInvoked(id, key);
  }
  void OnClosed(quint32 id, quint32) {
    if (closed) closed(id);
  }
};

}  // namespace

struct DesktopBus::Parts {
  std::string appName;
  QDBusConnection bus = QDBusConnection::sessionBus();
  std::unique_ptr<QDBusInterface> service;
  Listener listener;
  // Our ids, and the service's for them.
  std::map<int, quint32> shown;
  // Set once the service was found. While it is false `service` is null, so Show and both ways of
  // closing check it first.
  bool available = false;
};

DesktopBus::DesktopBus(std::string appName) : parts(std::make_unique<Parts>()) {
  parts->appName = std::move(appName);
  if (!parts->bus.isConnected()) {
    base::log::Warning("Notifications are off: there is no session bus");
    return;
  }
  QDBusConnectionInterface* names = parts->bus.interface();
  // A service that is not running yet counts too if the bus can start it on the first call.
  const bool present = names && (names->isServiceRegistered(kService).value() ||
                                 names->activatableServiceNames().value().contains(kService));
  if (!present) {
    base::log::Warning("Notifications are off: the session bus has no {}", kService);
    return;
  }
  parts->service = std::make_unique<QDBusInterface>(kService, kPath, kService, parts->bus);
  parts->service->setTimeout(kCallTimeout);
  parts->available = true;
  parts->listener.actionInvoked = [this](quint32 serviceId, const QString& key) {
    // An id that is not in the map belongs to no notification of ours, and the signal is ignored.
    for (const auto& [id, theirs] : parts->shown) {
      if (theirs == serviceId && onAction) return onAction(id, key.toStdString());
    }
  };
  parts->listener.closed = [this](quint32 serviceId) {
    for (auto entry = parts->shown.begin(); entry != parts->shown.end(); ++entry) {
      if (entry->second != serviceId) continue;
      // Copied before erasing, which ends the entry's life. Erasing comes before the callback, so
      // a handler that shows the same id again gets a new notification and keeps its entry.
      const int id = entry->first;
      parts->shown.erase(entry);
      if (onClosed) onClosed(id);
      return;
    }
  };
  parts->bus.connect(kService, kPath, kService, "ActionInvoked", &parts->listener,
                     SLOT(OnActionInvoked(quint32, QString)));
  parts->bus.connect(kService, kPath, kService, "NotificationClosed", &parts->listener,
                     SLOT(OnClosed(quint32, quint32)));
}

// Defined here because destroying the unique_ptr needs the complete Parts.
DesktopBus::~DesktopBus() = default;

bool DesktopBus::IsAvailable() const { return parts->available && parts->bus.isConnected(); }

std::int64_t DesktopBus::Show(int id, std::string_view title, std::string_view body, const base::Path& icon,
                              const std::vector<Button>& buttons) {
  if (!parts->available) return 0;
  QStringList actions;
  // The service expects one flat list in which keys and labels alternate; the key comes back in
  // ActionInvoked.
  for (const Button& button : buttons)
    actions << base::ToQString(button.key) << base::ToQString(button.label);
  // Showing an id again replaces its notification in place; 0 asks the service for a new one.
  const auto replaces = parts->shown.find(id);
  QVariantMap hints;
  hints["desktop-entry"] = QStringLiteral("brellix-football");
  hints["category"] = QStringLiteral("im.received");
  // The call waits for the reply, at most for the timeout set above. The closing -1 leaves it to
  // the desktop how long the notification stays.
  const QDBusReply<quint32> reply = parts->service->call(
      "Notify", base::ToQString(parts->appName), replaces == parts->shown.end() ? 0u : replaces->second,
      icon.empty() ? QString() : QString::fromStdString(icon.native()), base::ToQString(title),
      base::ToQString(PlainTextForBus(body)), actions, hints, -1);
  if (!reply.isValid()) {
    base::log::Error("The desktop did not show notification {}: {}", id,
                     reply.error().message().toStdString());
    // Service ids start above 0, so 0 can stand for a notification that was not shown.
    return 0;
  }
  parts->shown[id] = reply.value();
  return reply.value();
}

void DesktopBus::CloseDesktopId(std::int64_t desktopId) {
  if (!parts->available || desktopId <= 0) return;
  // Takes the service's own id, even one that `shown` does not hold. The entry goes first, so the
  // closing signal that follows finds no match and `onClosed` is not called.
  std::erase_if(parts->shown, [&](const auto& entry) { return entry.second == desktopId; });
  parts->service->call("CloseNotification", static_cast<quint32>(desktopId));
}

void DesktopBus::Close(int id) {
  const auto found = parts->shown.find(id);
  if (!parts->available || found == parts->shown.end()) return;
  parts->service->call("CloseNotification", found->second);
  parts->shown.erase(found);
}

// The body may be read as markup by the service, so its special characters are escaped. Going
// through the input once, character by character, keeps the ampersand of an escape from being
// escaped again.
std::string PlainTextForBus(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    switch (c) {
      case '&': plain += "&amp;"; break;
      case '<': plain += "&lt;"; break;
      case '>': plain += "&gt;"; break;
      default: plain += c;
    }
  }
  return plain;
}

}  // namespace platform

#include "desktop_bus.moc"

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace platform {

// The desktop's notification service on the session bus. Without a bus, or without the service on it, the
// desktop shows nothing: that is said once in the log, and every call does nothing.
class DesktopBus {
 public:
  struct Button {
    std::string key;    // What a click on it reports; "default" is a click on the notification itself.
    std::string label;  // Empty for the default one.
  };

  explicit DesktopBus(std::string appName);
  ~DesktopBus();

  bool IsAvailable() const;
  // Shows it, in place of the one shown before under the same id.
  // Gives the desktop's own id for it, or 0.
  std::int64_t Show(int id, std::string_view title, std::string_view body, const base::Path& icon,
                    const std::vector<Button>& buttons);
  void Close(int id);
  // One that another program showed.
  void CloseDesktopId(std::int64_t desktopId);

  // On the main thread: the id that Show was given, and the key of the button.
  std::function<void(int id, const std::string& key)> onAction;
  // When the desktop took it away: dismissed, expired or closed.
  std::function<void(int id)> onClosed;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

// The body as the service shows it: some services read markup, and a notification's text is plain.
std::string PlainTextForBus(std::string_view text);

}  // namespace platform

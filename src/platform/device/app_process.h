#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/service.h"

namespace platform {

// The app's own process, as Android gives it: the launch intent's extras, and a fresh start.
class AppProcess : public Service {
 public:
  virtual std::optional<std::string> StringExtra(std::string_view name) const = 0;
  virtual std::optional<int> IntExtra(std::string_view name) const = 0;
  // Starts the app anew, as it was started, and ends this run.
  virtual void RestartApplication() = 0;
};

// This program with its arguments.
class LocalAppProcess final : public AppProcess {
 public:
  struct Extras {
    std::string notificationJsonData;
    std::optional<int> notificationId;
  };

  LocalAppProcess(Extras extras, std::vector<std::string> arguments)
      : extras(std::move(extras)), arguments(std::move(arguments)) {}

  std::optional<std::string> StringExtra(std::string_view name) const override;
  std::optional<int> IntExtra(std::string_view name) const override;
  void RestartApplication() override;

  int restarts = 0;

 private:
  Extras extras;
  std::vector<std::string> arguments;
};

}  // namespace platform

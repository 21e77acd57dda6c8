#pragma once

#include <string>

#include "engine/behaviour.h"
#include "platform/device/device_locale.h"

// Applies the saved language at start-up. On the first launch it picks the one that suits the device.
class LanguageInitializer : public engine::Behaviour {
 public:
  void InitializeLanguage(const platform::DeviceLocale& device) const;
  std::string GetInitialLanguage(const platform::DeviceLocale& device) const;

  // Diagnostics for developers; they only log.
  static void TestLanguageDetection();
  static void TestFallbackLogic();

 private:
  void OnCreate() override;
  void ApplySavedLanguage(const platform::DeviceLocale& device) const;

  std::string fallbackLanguageCode = Field("fallbackLanguageCode").Or<std::string>("en");
};

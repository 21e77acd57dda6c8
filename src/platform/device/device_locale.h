#pragma once

#include <string>

namespace platform {

enum class SystemLanguage {
  Unknown,
  English,
  Spanish,
  French,
  German,
  Italian,
  Portuguese,
  Russian,
  Dutch,
  Ukrainian,
  Turkish,
  ChineseSimplified,
  ChineseTraditional,
  Chinese,
  Japanese,
  Korean,
  Arabic,
  Polish,
  Czech,
  Danish,
  Finnish,
  Hungarian,
  Norwegian,
  Swedish,
  Thai,
  Vietnamese,
  Hindi,
  Indonesian,
};

// What the device says about its owner's language. Any of it may be empty.
struct DeviceLocale {
  // The language chosen for programs' texts, such as "pt-BR".
  std::string cultureName;
  // The system's default locale, such as "pt" and "BR".
  std::string language;
  std::string country;
  SystemLanguage systemLanguage = SystemLanguage::Unknown;

  // Asks the operating system.
  static DeviceLocale Detect();
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What an impression on AdMob paid.
struct AdValue {
  std::int64_t micros = 0;  // Millionths of the currency's unit.
  std::string currencyCode;
  std::string precision;  // "Unknown", "Estimated", "PublisherProvided" or "Precise".

  double Amount() const { return static_cast<double>(micros) / 1'000'000; }
};

}  // namespace platform

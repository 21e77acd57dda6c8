#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

// The dial's five sections, in degrees anticlockwise from straight up.
namespace SectionAngles {

inline constexpr float MIN_ANGLE = -90;
inline constexpr float MAX_ANGLE = 90;
inline constexpr int kSectionCount = 5;
inline constexpr std::array<float, kSectionCount> kSectionStarts{MIN_ANGLE, -61.2f, -23.4f, 21.6f, 63.3f};

// From 0; a border belongs to the section that it starts. Empty beyond the dial.
std::optional<int> SectionAt(float angle);

}  // namespace SectionAngles

enum class MultiplierEnum { X2, X2Dot5, X3, X3Dot5, X6, X7, X8, X9, X10 };
enum class MultiplierConfigEnum { Standard, Silver, Gold };

// One factor, and the colour of the sections that carry it.
struct GaugeMultiplierValueSO {
  MultiplierEnum multiplier = MultiplierEnum::X2;
  float multiplierValue = 1;
  Color color;

  RECORD_FIELDS(multiplier, multiplierValue, color)
};

// One layout of the dial, and the kit's tone for its button.
struct GaugeMultiplierConfigSO {
  MultiplierConfigEnum config = MultiplierConfigEnum::Standard;
  std::array<MultiplierEnum, SectionAngles::kSectionCount> sectionMultipliers{};
  std::string buttonTone;

  RECORD_FIELDS(config, sectionMultipliers, buttonTone)
};

// All the factors and layouts that the gauge can show.
struct GaugeMultiplierDatabase {
  std::vector<GaugeMultiplierValueSO> multipliers;
  std::vector<GaugeMultiplierConfigSO> multiplierConfigs;

  // Falls back on Standard.
  std::optional<GaugeMultiplierConfigSO> GetGaugeMultiplierConfig(MultiplierConfigEnum config) const;
  // Falls back on X2.
  std::optional<GaugeMultiplierValueSO> GetGaugeMultiplierByType(MultiplierEnum multiplier) const;
  std::optional<GaugeMultiplierValueSO> GetGaugeMultiplier(MultiplierEnum multiplier) const;

  RECORD_FIELDS(multipliers, multiplierConfigs)
};

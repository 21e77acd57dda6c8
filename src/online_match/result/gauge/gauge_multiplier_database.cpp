/*
 * Turns an angle into a section of the dial, and a key into its factor or layout. Lookups share
 * one search that can fall back on a default entry, and they return copies, or nothing when
 * neither entry exists.
 */
#include "online_match/result/gauge/gauge_multiplier_database.h"

#include <algorithm>

namespace {

// The first entry with the wanted key, or else the last with the fallback.
template <class Entry, class Key>
std::optional<Entry> FindOr(const std::vector<Entry>& entries, Key Entry::*key, Key wanted, Key fallback) {
  std::optional<Entry> found;
  for (const Entry& entry : entries) {
    if (entry.*key == wanted) return entry;
    if (entry.*key == fallback) found = entry;
  }
  return found;
}

}  // namespace

std::optional<int> SectionAngles::SectionAt(float angle) {
  if (angle < MIN_ANGLE || angle > MAX_ANGLE) return std::nullopt;
  // Finds the first start beyond the angle and steps back one. For 0 that is 21.6 at index 3, so
  // section 2; 21.6 itself gives section 3, and 90 gives 4.
  return static_cast<int>(std::ranges::upper_bound(kSectionStarts, angle) - kSectionStarts.begin()) - 1;
}

std::optional<GaugeMultiplierConfigSO> GaugeMultiplierDatabase::GetGaugeMultiplierConfig(
    MultiplierConfigEnum config) const {
  return FindOr(multiplierConfigs, &GaugeMultiplierConfigSO::config, config, MultiplierConfigEnum::Standard);
}

std::optional<GaugeMultiplierValueSO> GaugeMultiplierDatabase::GetGaugeMultiplierByType(
    MultiplierEnum multiplier) const {
  return FindOr(multipliers, &GaugeMultiplierValueSO::multiplier, multiplier, MultiplierEnum::X2);
}

// Passes the wanted key as its own fallback, so a missing factor gives an empty result instead of
// X2.
std::optional<GaugeMultiplierValueSO> GaugeMultiplierDatabase::GetGaugeMultiplier(
    MultiplierEnum multiplier) const {
  return FindOr(multipliers, &GaugeMultiplierValueSO::multiplier, multiplier, multiplier);
}

/*
 * At start, turns the device's memory into one of three quality levels, applies it, and reports
 * the level that the engine then holds.
 */
#include "core/services/quality_manager.h"

#include "ads_analytics/analytics/device_events.h"
#include "engine/world/graphics.h"
#include "platform/device/device_memory.h"

REGISTER_BEHAVIOUR(QualityManager);

int QualityManager::LevelFor(float systemMemory) const {
  // The low bound is inclusive and the medium one exclusive: with the default thresholds 3072
  // gives 0, 3073 gives 1 and 4096 gives 2.
  if (systemMemory <= LowThreshold) return 0;
  return systemMemory < MediumThreshold ? 1 : 2;
}

void QualityManager::OnStart() {
  engine::SetQualityLevel(LevelFor(static_cast<float>(platform::SystemMemoryMegabytes())));
  FirebaseUtils::DeviceEvents::QualityLevelEvent(engine::QualityLevel());
}

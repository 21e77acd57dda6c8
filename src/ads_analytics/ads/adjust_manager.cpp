/*
 * Starts attribution in the production environment with the app token from the platform settings,
 * verbose logging and cost data.
 */
#include "ads_analytics/ads/adjust_manager.h"

#include "platform/analytics/attribution.h"
#include "platform/settings.h"

REGISTER_BEHAVIOUR(AdjustManager);

void AdjustManager::InitializeAdjust() {
  platform::Get<platform::Attribution>().Start(
      {.appToken = platform::Setting("adjust_app_token"),
       .environment = platform::AttributionConfig::Environment::Production,
       .verboseLog = true,
       .costDataInAttribution = true});
}

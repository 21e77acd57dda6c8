#pragma once

#include <functional>

#include "platform/remote_config/remote_config.h"

namespace RemoteConfigDefaultValues {

// What holds for a key that the service has no value for.
platform::RemoteConfig::Values GetDefaults();

}  // namespace RemoteConfigDefaultValues

namespace RemoteConfigManager {

// Fetches the remote values and copies them into RemoteConfigPreferences, over the next frames. A step that
// fails does not stop the others. `onComplete` runs once the values are active, just before they are copied.
void InitializeRemoteConfig(std::function<void()> onComplete = {});

}  // namespace RemoteConfigManager

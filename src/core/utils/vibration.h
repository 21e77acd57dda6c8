/*
 * Wraps a plain millisecond count in a duration for the platform's device.
 */
#pragma once

#include "platform/device/device.h"

namespace Vibration {

inline void Vibrate(std::int64_t milliseconds) {
  platform::Get<platform::Device>().Vibrate(std::chrono::milliseconds(milliseconds));
}

}  // namespace Vibration

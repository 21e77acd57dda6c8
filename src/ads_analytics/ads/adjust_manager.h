#pragma once

#include "core/utils/singleton.h"

// Starts the attribution service, once. The ad wrappers send it their revenue themselves.
class AdjustManager final : public Singleton<AdjustManager> {
 private:
  void OnStart() override { InitializeAdjust(); }
  void InitializeAdjust();
};

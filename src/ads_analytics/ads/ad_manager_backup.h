#pragma once

#include "ads_analytics/ads/ad_manager.h"

// The earlier way of starting ads, kept to fall back on: put it in the first scene in place of AdManager. It
// leaves new players alone, and asks for consent only while no network is running.
class AdManagerBackup final : public AdManager {
 public:
  // Restarts the network, whether or not it has changed.
  void OnAdMediationStatusChange(bool isMaxOn);
  // Reports once when the form comes up, and again when it is dismissed.
  void ShowPrivacyOptionForm(platform::Consent::Done onComplete) override;

 private:
  void CheckAndInitializeAds() override;
  void OnResume() override;

  engine::Routine StartAfter();
};

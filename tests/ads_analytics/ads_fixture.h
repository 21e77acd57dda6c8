/*
 * Lets an ad test run the game on one ad network, chosen by a remote configuration file that the
 * constructor writes. A test may call Configure again with more values, then calls GoHome, and
 * after that asks for ads, whose callbacks are counted in the fixture. The placeholder ads of the
 * chosen network are reached through Stock.
 */
#pragma once

#include <gmock/gmock.h>

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "platform/ads/local/local_consent.h"
#include "platform/ads/local/local_max_sdk.h"
#include "platform/ads/local/local_mobile_ads.h"
#include "platform/remote_config/local_remote_config.h"
#include "support/game/login_flows.h"

enum class Network { Max, AdMob };

inline void PrintTo(Network network, std::ostream* out) {
  *out << (network == Network::Max ? "Max" : "AdMob");
}

// The real game, with the remote configuration choosing the network.
class AdsFixture : public testing::Test {
 protected:
  explicit AdsFixture(Network network, GameDriver::Options options = {}) : network(network), game(options) {
    Configure({});
  }

  static AdManager& Ads() { return *AdManager::Instance(); }
  static platform::PlaceholderAds& StockOf(Network network) {
    return network == Network::Max ? platform::Get<platform::LocalMaxSdk>().stock
                                   : platform::Get<platform::LocalMobileAds>().stock;
  }
  platform::PlaceholderAds& Stock() const { return StockOf(network); }

  // Before the game starts.
  void Configure(base::Json values) const {
    // Set after the caller's values, so a test cannot switch the network by passing this key
    // itself.
    values["IS_MAX_MEDIATION_ON"] = network == Network::Max;
    base::WriteFile(platform::LocalRemoteConfig::SourceFile(), values.dump());
  }
  void GoHome(const std::function<void(server::Player&)>& edit = {}) {
    ReachHome(game, edit);
    game.Wait(0.5f);
  }
  // Always picks the network the fixture did not start with, so a second call does not switch
  // back. Stock still means the first network afterwards; reach the other with StockOf.
  void SwitchNetwork() const { RemoteConfigPreferences::SetMaxMediationStatus(network != Network::Max); }

  void AskForInterstitial() {
    // The callback holds this, so the fixture must outlive the request.
    Ads().GetInterstitial().ShowInterstitialAd([this] { ++callbacks; },
                                               InterstitialAdTransition::GAME_AND_PRACTICE_END_TRANSITIONS);
    game.Frames(3);
  }
  void AskForRewardedAd() {
    Ads().GetRewardedAd().ShowRewardedAd([this] { ++rewards; });
    game.Frames(3);
  }
  bool IsAdUp() const { return game.IsShown("FullScreenAd"); }

  const Network network;
  GameDriver game;
  int callbacks = 0;
  int rewards = 0;
};

/*
 * Turns random draws into trouble for a running game and applies it through the driver, the
 * engine's pause and focus state and the local platform services. Time away and lost focus are
 * over when CauseOne returns. Slow replies, an unreachable server and upset services stay set in
 * the server and the services until a later call overwrites them or EndAll resets them.
 */
#include "mishaps.h"

#include "base/log.h"
#include "engine/application.h"
#include "platform/ads/local/local_consent.h"
#include "platform/ads/local/local_max_sdk.h"
#include "platform/ads/local/local_mobile_ads.h"
#include "platform/device/local_device.h"
#include "platform/identity/local_authentication.h"
#include "platform/identity/local_games_services.h"
#include "platform/pictures/local_picture_services.h"
#include "platform/remote_config/local_remote_config.h"
#include "platform/review/local_store_review.h"
#include "support/game/driven_server.h"

namespace mishaps {
namespace {

using namespace platform;
using base::log::Debug;

// UpsetServices and EndAll both walk this list, so a responder added here is upset and restored
// alike.
std::vector<Responder*> Responders() {
  std::vector all{&Get<LocalAuthentication>().check,  &Get<LocalAuthentication>().signIn,
                  &Get<LocalGamesServices>().signIn,  &Get<LocalGamesServices>().reads,
                  &Get<LocalGamesServices>().writes,  &Get<LocalPictureStorage>().responder,
                  &Get<LocalStoreReview>().responder, &Get<LocalPictureModeration>().responder,
                  &Get<LocalRemoteConfig>().fetching, &Get<LocalConsent>().updating,
                  &Get<LocalConsent>().loadingForm};
  for (PlaceholderAds* ads : {&Get<LocalMobileAds>().stock, &Get<LocalMaxSdk>().stock}) {
    all.insert(all.end(), {&ads->starting, &ads->loading, &ads->showing});
  }
  return all;
}

void SetOnline(GameDriver& game, bool isOnline) {
  game.Server().SetReachable(isOnline);
  // The device's own report is forced as well, so that it agrees with the server's state.
  Get<LocalDevice>().forcedReachability =
      isOnline ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

void LeaveTheApp(GameDriver& game, base::Random& random) {
  const float seconds = random.Chance(0.7f) ? random.Range(0.0f, 3.0f) : random.Range(3.0f, 40.0f);
  const std::chrono::hours longer(random.Chance(0.1f) ? random.Range(1, 50) : 0);
  Debug("Mishap: away for {} h and {:.1f} s", longer.count(), seconds);
  engine::SetPaused(true);
  // The pause comes first, so the game is already paused when the time passes. Hours are skipped,
  // and only the seconds are waited through.
  game.SkipTime(longer);
  game.Wait(seconds);
  engine::SetPaused(false);
}

void LoseFocus(GameDriver& game, base::Random& random) {
  // Focus that something else has taken is not handed back here.
  if (!engine::IsFocused()) return;
  Debug("Mishap: out of focus");
  engine::SetFocused(false);
  game.Wait(random.Range(0.0f, 3.0f));
  engine::SetFocused(true);
}

void Lag(GameDriver& game, base::Random& random) {
  const float seconds = random.Chance(0.7f) ? random.Range(0.0f, 1.0f) : random.Range(1.0f, 8.0f);
  Debug("Mishap: replies take {:.1f} s", seconds);
  game.Server().DelayReplies(seconds);
}

void DropConnections(GameDriver& game, base::Random& random) {
  const bool staysDown = random.Chance(0.3f);
  Debug("Mishap: the connection drops{}", staysDown ? " and stays down" : "");
  game.Server().DropConnections();
  if (!staysDown) return;
  // Either the device knows that it is offline, or only the server is gone.
  SetOnline(game, random.Chance(0.5f));
  // SetOnline may just have made the server reachable again; this takes it away in both cases and
  // leaves the device's report as drawn.
  game.Server().SetReachable(false);
}

}  // namespace

void CauseOne(GameDriver& game, base::Random& random) {
  // Of the draws 0 to 7, two leave the app, and 6 and 7 end all trouble.
  switch (random.Range(0, 8)) {
    case 0:
    case 1: return LeaveTheApp(game, random);
    case 2: return LoseFocus(game, random);
    case 3: return Lag(game, random);
    case 4: return DropConnections(game, random);
    case 5: return UpsetServices(random);
    default: return EndAll(game);
  }
}

void UpsetServices(base::Random& random) {
  Debug("Mishap: services are late or fail");
  // Every responder is drawn afresh, so a second call can also mend one that was failing.
  for (Responder* responder : Responders()) {
    responder->fails = random.Chance(0.2f);
    responder->delay = random.Chance(0.3f) ? random.Range(0.0f, 15.0f) : 0;
  }
}

void EndAll(GameDriver& game) {
  Debug("Mishaps are over");
  SetOnline(game, true);
  game.Server().DelayReplies(0);
  for (Responder* responder : Responders()) {
    responder->fails = false;
    responder->delay = 0;
  }
}

}  // namespace mishaps

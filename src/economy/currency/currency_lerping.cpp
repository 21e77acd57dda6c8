/*
 * Runs one currency flight at a time, from the moment lerpInfo is set until Finish empties it.
 * StartLerping starts the label count, then SpawnCurrency launches pooled icons, each moved by its
 * own LerpCurrency routine and listed in airborne while it flies. Normal end, failed start and
 * disabling all go through Finish, which returns the icons, stops the sound and runs the callback.
 */
#include "economy/currency/currency_lerping.h"

#include <cmath>
#include <numbers>

#include "ui/animations/progress.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(CurrencyLerping);

constexpr float kPi = std::numbers::pi_v<float>;

// A quarter sine wave, quick at first and slow on arrival: t = 0.5 is already about 0.71 of the
// way.
float CurrencyLerping::EaseOut(float t) { return std::sin(t * kPi / 2); }

void CurrencyLerping::StartLerping(CurrencyLerpInfoModel info,
                                   const engine::Ref<CurrencyTextAnimation>& textAnimation,
                                   SpawnType spawnType) {
  StartLerping(std::move(info), textAnimation, startPoint, endPoint, spawnType);
}

void CurrencyLerping::StartLerping(CurrencyLerpInfoModel info,
                                   const engine::Ref<CurrencyTextAnimation>& textAnimation,
                                   const engine::Widget& from, const engine::Widget& to,
                                   SpawnType spawnType) {
  if (IsLerping()) return;
  textAnimation->Initialize(info.StartText, info.EndText, info.StartVal, info.EndVal, info.TargetInitialVal,
                            duration, info.IsCoin);
  textAnimation->StartAnimation();
  // Set before the checks below, because Finish returns at once without it and the callback would
  // not run. Pool and FlightSound read it too.
  lerpInfo = std::move(info);

  if (!CurrencyPoolManager::Instance() || !from || !to || !IsActiveAndEnabled()) {
    base::log::Error("[CurrencyLerping] Necessary components are not set!");
    return Finish();
  }
  Pool().Initialize(lerpInfo->PoolSize);
  Sound::Play(FlightSound());
  StartRoutine(SpawnCurrency(textAnimation, from.Position(), to.Position(), spawnType));
}

engine::Routine CurrencyLerping::SpawnCurrency(engine::Ref<CurrencyTextAnimation> counter, Vec2 from, Vec2 to,
                                               SpawnType spawnType) {
  for (int sent = 0; sent < numberOfCoins && counter && !counter->StopSpawning(); ++sent) {
    const engine::Widget icon = airborne.emplace_back(Pool().Get());
    icon.SetParent(canvasTransform);
    StartRoutine(LerpCurrency(icon, from + Scatter(spawnType), to));
    co_await engine::Seconds(spawnDelay);
  }
  // The last icon left one spawnDelay earlier, so it lands before Finish collects what is still
  // airborne.
  co_await engine::Seconds(duration);
  Finish();
}

Vec2 CurrencyLerping::Scatter(SpawnType spawnType) const {
  const float half = maxInitialWidth / 2;
  if (spawnType == SpawnType::Horizontal) return {engine::Rng().Range(-half, half), 0};
  // A random direction at a distance from half to maxCircleRadius, 50 to 200 by default, which
  // keeps the middle empty.
  const float angle = engine::Rng().Range(0.0f, 2 * kPi);
  return Vec2(std::cos(angle), std::sin(angle)) * engine::Rng().Range(half, maxCircleRadius);
}

engine::Routine CurrencyLerping::LerpCurrency(engine::Widget icon, Vec2 from, Vec2 to) {
  co_await Progress(duration, [&](float t) {
    if (icon) icon.SetPosition(Lerp(from, to, EaseOut(t)));
  });
  if (!icon) base::log::Error("[CurrencyLerping] Currency object was destroyed during lerp.");
  std::erase(airborne, icon);
  Pool().Return(icon);
}

void CurrencyLerping::Finish() {
  if (!IsLerping()) return;
  StopAllRoutines();
  for (const engine::Widget& icon : std::exchange(airborne, {})) {
    // The pool manager may be missing here, since a failed start also comes this way.
    if (CurrencyPoolManager::Instance()) Pool().Return(icon);
  }
  Sound::Stop(FlightSound());
  // Over before the callback runs, which may start the next flight.
  if (const auto callback = std::exchange(lerpInfo, std::nullopt)->Callback) callback();
}

CurrencyPoolManager::Icons& CurrencyLerping::Pool() const {
  CurrencyPoolManager& pools = *CurrencyPoolManager::Instance();
  return lerpInfo->IsCoin ? pools.coinPool : pools.gemPool;
}

std::string_view CurrencyLerping::FlightSound() const {
  return lerpInfo->IsCoin ? AudioConstants::COIN_LERP : AudioConstants::GEM_LERP;
}

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/currency/currency_pool_manager.h"
#include "economy/currency/currency_text_animation.h"

// What one flight of currency counts, and whom it tells of its end.
struct CurrencyLerpInfoModel {
  engine::Text StartText;  // Counts from StartVal to EndVal.
  engine::Text EndText;    // Gains what the other loses.
  int StartVal = 0;
  int EndVal = 0;
  std::int64_t TargetInitialVal = 0;
  std::function<void()> Callback;
  bool IsCoin = true;
  int PoolSize = 20;
};

// Sends a stream of coins or gems from one label to another while both count.
class CurrencyLerping : public engine::Behaviour {
 public:
  enum class SpawnType { Horizontal, Circular };

  static float EaseOut(float t);

  // One flight at a time: a call during one is dropped. Any other ends in its callback, also when it cannot
  // start or is cut short.
  void StartLerping(CurrencyLerpInfoModel info, const engine::Ref<CurrencyTextAnimation>& textAnimation,
                    const engine::Widget& from, const engine::Widget& to, SpawnType spawnType);
  // Between the two points that the template names.
  void StartLerping(CurrencyLerpInfoModel info, const engine::Ref<CurrencyTextAnimation>& textAnimation,
                    SpawnType spawnType);

  bool IsLerping() const { return lerpInfo.has_value(); }

 private:
  void OnDisable() override { Finish(); }

  engine::Routine SpawnCurrency(engine::Ref<CurrencyTextAnimation> counter, Vec2 from, Vec2 to,
                                SpawnType spawnType);
  engine::Routine LerpCurrency(engine::Widget icon, Vec2 from, Vec2 to);
  Vec2 Scatter(SpawnType spawnType) const;
  void Finish();
  CurrencyPoolManager::Icons& Pool() const;
  std::string_view FlightSound() const;

  const engine::Widget startPoint = Field("startPoint").Or(engine::Widget());
  const engine::Widget endPoint = Field("endPoint").Or(engine::Widget());
  const engine::Widget canvasTransform = Field("canvasTransform");
  const float duration = Field("duration").Or(1.0f);
  const int numberOfCoins = Field("numberOfCoins").Or(10);
  const float spawnDelay = Field("spawnDelay").Or(0.1f);
  const float maxInitialWidth = Field("maxInitialWidth").Or(100.0f);
  const float maxCircleRadius = Field("maxCircleRadius").Or(200.0f);

  std::optional<CurrencyLerpInfoModel> lerpInfo;
  std::vector<engine::Widget> airborne;
};

/*
 * Throws a burst of icons in two steps: SpawnCurrency only stores the start and the count, and
 * SuccesfullTransaction then creates the icons, which move and destroy themselves.
 */
#include "economy/currency/currency_spawner.h"

#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(CurrencyElement);
REGISTER_BEHAVIOUR(CurrencySpawner);

void CurrencyElement::StartMoving(Vec2 startPos, Vec2 endPos) {
  constexpr std::string_view kTumble = "Anim";
  base::Random& random = engine::Rng();
  // A random starting phase and direction keep the icons of one burst from tumbling in step.
  animator->Play(kTumble, random.Value() * animator->LengthOf(kTumble));
  animator->SetSpeed(random.Chance(0.5f) ? -1 : 1);

  const Vec2 scatter{random.Range(-radius, radius), random.Range(-radius, radius)};
  StartRoutine(Move(startPos + scatter, endPos, random.Range(minTime, maxTime)));
}

engine::Routine CurrencyElement::Move(Vec2 startPosition, Vec2 endPosition, float setTime) {
  const auto icon = GetObject().As<engine::Widget>();
  co_await Progress(setTime, [&](float t) { icon.SetPosition(Lerp(startPosition, endPosition, t)); });
  icon.Destroy();
}

void CurrencySpawner::OnCreate() {
  if (!Instance) Instance = this;
}

void CurrencySpawner::SpawnCurrency(Vec2 from, int icons) {
  base::log::Debug("startPos: ({}, {})", from.x, from.y);
  startPos = from;
  count = icons;
}

void CurrencySpawner::SuccesfullTransaction(int currencyType) {
  // Both lists are indexed by the same type, and at() throws for one outside either, even when
  // count is 0.
  const engine::Template& prefab = currencyPrefabs.at(currencyType);
  const Vec2 counter = endPositions.at(currencyType).Position();
  for (int i = 0; i < count; ++i) {
    engine::Instantiate<CurrencyElement>(prefab, GetObject())->StartMoving(startPos, counter);
  }
}

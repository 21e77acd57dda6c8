#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/templates.h"
#include "engine/canvas/widgets.h"

// One icon of a burst: it tumbles from somewhere near the start to the end, and is gone.
class CurrencyElement : public engine::Behaviour {
 public:
  void StartMoving(Vec2 startPos, Vec2 endPos);

 private:
  engine::Routine Move(Vec2 startPosition, Vec2 endPosition, float setTime);

  const engine::Ref<engine::Animator> animator = Field("animator");
  const float radius = Field("radius");
  const float minTime = Field("minTime");
  const float maxTime = Field("maxTime");
};

// Throws a handful of icons at a balance counter all at once, where CurrencyLerping sends a stream.
class CurrencySpawner : public engine::Behaviour {
 public:
  static inline engine::Ref<CurrencySpawner> Instance;

  // Notes where the next burst starts and how big it is.
  void SpawnCurrency(Vec2 from, int icons);
  // The burst itself. The type picks the icon and the counter from the template's lists.
  void SuccesfullTransaction(int currencyType);

 private:
  void OnCreate() override;

  const std::vector<engine::Template> currencyPrefabs = Field("currencyPrefabs");
  const std::vector<engine::Widget> endPositions = Field("endPositions");
  Vec2 startPos{};
  int count = 0;
};

#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/localisation.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Counts two labels while currency flies between them: what leaves the first arrives on the second.
class CurrencyTextAnimation : public engine::Behaviour {
 public:
  void Initialize(engine::Text startText, engine::Text endText, int startVal, int endVal,
                  std::int64_t targetInitialVal, float animDuration, bool isCoin);
  void StartAnimation();

  // The count has ended, so no more icons should set off.
  bool StopSpawning() const { return stopSpawning; }

 protected:
  // What the second label says for this total.
  virtual std::string DescribeTotal(std::int64_t total) const = 0;

 private:
  engine::Routine Count();
  void Show(float progress) const;

  engine::Text startPointText;
  engine::Text endPointText;
  int startValue = 0;
  int endValue = 0;
  std::int64_t targetInitialValue = 0;
  float duration = 0;
  bool isCoinAnim = true;
  bool stopSpawning = false;
};

// Counts a reward into one of the balance counters.
class NormalCurrencyTextAnimation final : public CurrencyTextAnimation {
  std::string DescribeTotal(std::int64_t total) const override { return engine::LocaliseNumber(total); }
};

/*
 * Blackens a graphic on creation; its routine, when run, holds the black for 0.3 seconds and then
 * fades it out at an even pace.
 */
#include "ui/animations/half_transit.h"

#include "engine/animation/tween.h"
#include "engine/canvas/widgets.h"

REGISTER_BEHAVIOUR(HalfTransit);

namespace {

constexpr float kBlackHold = 0.3f;
constexpr Color kBlack{0, 0, 0, 1};

}  // namespace

void HalfTransit::OnCreate() { GetObject().As<engine::Graphic>().SetColor(kBlack); }

engine::Routine HalfTransit::StartHalfTransit() {
  co_await engine::Seconds(kBlackHold);
  co_await engine::ColorTo(GetObject().As<engine::Graphic>(), kBlack.WithAlpha(0), rate)
      .SetEase(engine::Ease::Linear);
}

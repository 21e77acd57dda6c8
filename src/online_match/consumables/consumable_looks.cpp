/*
 * Draws the states of a consumable's button and runs its animations. Two tweens are kept apart:
 * `processing` wipes away the cover and the price, while `equipping` moves the icon and its ring.
 * Clearing the one therefore does not cut the other short, and a status change can follow directly
 * on an unequip animation.
 */
#include "online_match/consumables/consumable_looks.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/records/constants.h"
#include "engine/assets/localisation.h"

REGISTER_BEHAVIOUR(ConsumableLooks);

using namespace engine;

namespace {

constexpr float ActionTime = 0.2f;
constexpr float kPressedScale = 0.8f;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kClear{1, 1, 1, 0};

}  // namespace

void ConsumableLooks::SetConsumable(int consumableId, int price) {
  // ShowIcon looks the picture up by `id`, so this has to be set first.
  id = consumableId;
  ringColor = Constants::SPECIAL_SHOT_COLOR_CODE.at(id);
  purchaseText.SetText(engine::LocaliseNumber(price) + " <sprite=1>");
  ShowIcon(true);
}

void ConsumableLooks::ShowIcon(bool isUsable) const {
  content.SetPicture(isUsable ? NonRetina::GetConsumableImage(id)
                              : NonRetina::GetDisabledConsumableImage(id));
}

void ConsumableLooks::ShowPrice() const {
  // A finished wipe leaves the fill and the text's alpha at 0, so both are restored before the
  // layers are shown again.
  blackLayover.SetFillAmount(1);
  blackLayover.SetActive(true);
  purchaseText.SetAlpha(1);
  purchaseText.SetActive(true);
}

void ConsumableLooks::ShowProcessing() {
  blackLayover.SetFillAmount(1);
  blackLayover.SetActive(true);
  loadingRing.SetActive(true);
}

void ConsumableLooks::KillProcessing() {
  processing.Kill();
  loadingRing.SetActive(false);
  blackLayover.SetActive(false);
  purchaseText.SetActive(false);
}

void ConsumableLooks::CompleteProcessing(std::function<void()> done) {
  loadingRing.SetActive(false);
  processing = Sequence(this)
                   .Append(FillTo(blackLayover, 0, ActionTime))
                   .Join(FadeTo(purchaseText, 0, ActionTime))
                   .OnComplete(this, [this, done = std::move(done)] {
                     // Clearing comes before `done`, so that whatever `done` shows is not hidden
                     // again.
                     KillProcessing();
                     done();
                   });
}

// The content's scale and the ring's colour are left alone: both animations begin by scaling the
// content to 0.8 from wherever an interrupted one left it.
void ConsumableLooks::Restart() {
  equipping.Kill();
  content.SetRotation(0);
  ring.SetScale(1);
  layover.SetColor(kClear);
}

Sequence ConsumableLooks::Wobble() const {
  return Sequence(this).Append(RotateTo(content, -20, 0.1f)).Append(RotateTo(content, 0, 0.1f));
}

// It dips, flashes white inside a swelling ring, and settles in the consumable's colour.
void ConsumableLooks::PlayEquip() {
  Restart();
  // With ActionTime at 0.2 s, the dip ends at 0.2, the growth and the first wobble at 0.4, and the
  // ring settles by 0.6. The second wobble is inserted at 0.5 and carries the sequence on to 0.7.
  equipping = Sequence(this)
                  .Append(ScaleTo(content, kPressedScale, ActionTime))
                  .AppendCallback([this] { ring.SetColor(kWhite); })
                  .Append(ScaleTo(content, 1, ActionTime))
                  .Join(ScaleTo(ring, 1.4f, ActionTime))
                  .Join(ColorTo(layover, kWhite, ActionTime))
                  .Join(Wobble())
                  .Append(ScaleTo(ring, 1, ActionTime))
                  .Join(ColorTo(ring, ringColor, ActionTime))
                  .Join(ColorTo(layover, kClear, ActionTime))
                  .Insert(2.5f * ActionTime, Wobble());
}

void ConsumableLooks::PlayUnequip() {
  Restart();
  equipping = Sequence(this)
                  .Append(ScaleTo(content, kPressedScale, ActionTime))
                  .Join(ColorTo(ring, kClear, ActionTime))
                  .Append(ScaleTo(content, 1, ActionTime));
}

/*
 * Follows the bag animation's own state instead of counting cards: it waits for a state worth
 * acting on, taps, and looks again until END_ANIMATION.
 */
#include "support/game/bag_flows.h"

#include "economy/bag_opening/bag_open_scene_manager.h"

void TapThroughToTheBagsEnd(GameDriver& game) {
  using State = BagOpening::BagOpeningAnimation::BagAnimationState;
  const auto now = [] { return BagOpenSceneManager::Instance->bagAnimation->State(); };
  while (now() != State::END_ANIMATION) {
    game.WaitUntil([&] {
      return now() == State::BREATHING || now() == State::END_SEQUENCE || now() == State::END_ANIMATION;
    });
    // The wait also ends on END_ANIMATION, where no tap is due.
    if (now() != State::END_ANIMATION) game.Tap("bagOpenTapArea");
    game.Wait(0.1f);
  }
  game.Wait(1.5f);
}

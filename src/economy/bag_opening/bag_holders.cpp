#include "economy/bag_opening/bag_holders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"

REGISTER_BEHAVIOUR(BagOpening::BagHolders);

namespace BagOpening {

std::vector<Vec2> BagHolders::Layout(int count) const {
  const Vec2 size = cardDimensions * scale;
  std::vector<Vec2> places;
  const int rows = (count + kPerRow - 1) / kPerRow;
  for (int row = 0; row < rows; ++row) {
    const int inRow = std::min(count - row * kPerRow, kPerRow);
    const float y = centerTopPos.y - (size.y + innerPadding.y) * static_cast<float>(row) - size.y / 2;
    for (int column = 0; column < inRow; ++column) {
      const float step = size.x + innerPadding.x;
      places.emplace_back(
          centerTopPos.x - static_cast<float>(inRow - 1) / 2 * step + static_cast<float>(column) * step, y);
    }
  }
  return places;
}

void BagHolders::SetCardPosition(const std::vector<engine::Node>& cards) {
  const std::vector<Vec2> places = Layout(static_cast<int>(cards.size()));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const engine::Node& card = cards[i];
    // The card's own timeline must not move it out of its place again.
    for (const auto& timeline : card.GetAllInChildren<engine::Animator>()) timeline->SetEnabled(false);
    card.SetParent(node);
    card.SetLocalPosition({places[i].x, places[i].y, 0});
    card.SetLocalRotation(Quat(1, 0, 0, 0));
    card.SetScale(Vec3(scale));
    card.Set("fade", 0.0f);
    card.SetActive(false);
  }
  StartRoutine(Reveal(cards));
}

engine::Routine BagHolders::Reveal(std::vector<engine::Node> cards) {
  for (const engine::Node& card : cards) {
    if (!card) continue;
    card.SetActive(true);
    StartRoutine(RevealCard(card));
    co_await engine::Seconds(delayBetweenAnimation);
  }
}

engine::Routine BagHolders::RevealCard(engine::Node card) {
  const Vec3 start = card.LocalPosition();
  for (float t = 0; t < revealTime && card; t += engine::DeltaTime()) {
    card.SetLocalPosition(start + offset * std::sin(std::numbers::pi_v<float> * t / revealTime));
    card.Set("fade", std::clamp(2 * t / revealTime, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  if (!card) co_return;
  card.SetLocalPosition(start);
  card.Set("fade", 1.0f);
}

}  // namespace BagOpening

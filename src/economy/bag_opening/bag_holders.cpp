#include "economy/bag_opening/bag_holders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/canvas/screen.h"
#include "engine/world/camera.h"

REGISTER_BEHAVIOUR(BagOpening::BagHolders);

namespace BagOpening {

namespace {

int RowsFor(int count, int perRow) { return (count + perRow - 1) / perRow; }

}  // namespace

BagHolders::Placement BagHolders::Layout(int count) const {
  Placement placement;
  const auto camera = engine::Camera::Main();
  if (count <= 0 || !camera) return placement;
  const Vec2 canvas = engine::CanvasSize();
  const Vec2 room{canvas.x - 2 * sideSpace, canvas.y - topSpace - bottomSpace};
  const float aspect = cardDimensions.y / cardDimensions.x;
  // The width of a card in canvas units, with so many cards to a row.
  const auto widthFor = [&](int perRow) {
    const int rows = RowsFor(count, perRow);
    const float byWidth = (room.x - gap * static_cast<float>(perRow - 1)) / static_cast<float>(perRow);
    const float byHeight = (room.y - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows) / aspect;
    return std::max(1.0f, std::min({largestWidth, byWidth, byHeight}));
  };
  const float pixelsPerUnit = engine::ScreenSize().x / canvas.x;
  int perRow = std::min(count, kPerRow);
  if (perRow == kPerRow && widthFor(kPerRow) * pixelsPerUnit < readableWidth &&
      widthFor(kPerRow - 1) > widthFor(kPerRow))
    perRow = kPerRow - 1;
  const float width = widthFor(perRow);
  const Vec2 card{width, width * aspect};
  const int rows = RowsFor(count, perRow);

  // A point of the canvas, from its bottom left, in the holder's plane.
  const Vec3 normal = node.Forward();
  const auto inPlane = [&](Vec2 point) {
    const auto ray = camera->ViewportRay(point / canvas);
    const float along = glm::dot(node.Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    return Vec2(node.ToLocal(ray.At(along)));
  };

  // The rows stand centred in the room, the first at the top.
  const float middle = bottomSpace + room.y / 2;
  const float top = middle + (card.y * static_cast<float>(rows) + gap * static_cast<float>(rows - 1)) / 2;
  for (int row = 0; row < rows; ++row) {
    const int inRow = std::min(count - row * perRow, perRow);
    const float y = top - (card.y + gap) * static_cast<float>(row) - card.y / 2;
    for (int column = 0; column < inRow; ++column) {
      const float step = card.x + gap;
      const float x =
          canvas.x / 2 - static_cast<float>(inRow - 1) / 2 * step + static_cast<float>(column) * step;
      placement.places.push_back(inPlane({x, y}));
    }
  }
  const float across = glm::length(inPlane({canvas.x / 2 + card.x / 2, middle}) -
                                   inPlane({canvas.x / 2 - card.x / 2, middle}));
  placement.scale = across / cardDimensions.x;
  return placement;
}

void BagHolders::SetCardPosition(const std::vector<engine::Node>& cards) {
  const Placement placement = Layout(static_cast<int>(cards.size()));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const engine::Node& card = cards[i];
    // The card's own timeline must not move it out of its place again.
    for (const auto& timeline : card.GetAllInChildren<engine::Animator>()) timeline->SetEnabled(false);
    card.SetParent(node);
    const Vec2 place = i < placement.places.size() ? placement.places[i] : Vec2(0);
    card.SetLocalPosition({place.x, place.y, 0});
    card.SetLocalRotation(Quat(1, 0, 0, 0));
    card.SetScale(Vec3(placement.scale));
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

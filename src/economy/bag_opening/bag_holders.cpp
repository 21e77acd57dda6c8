/*
 * Lays the opened cards out in centred rows on the holder's plane, splits them into pages when
 * they would get too small, and fades them in one by one. SetCardPosition takes the cards over,
 * cuts them up by PageSize and shows the first page; ShowNextPage moves on from there. ShowPage
 * places a page by Layout and starts Reveal, which starts a RevealCard for each card. PageSize and
 * Layout both measure with CardWidth, so they agree on what fits.
 */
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

// Rounds up: 7 cards at 3 to a row need 3 rows. `perRow` must not be 0.
int RowsFor(int count, int perRow) { return (count + perRow - 1) / perRow; }

float PixelsPerUnit() { return engine::ScreenSize().x / engine::CanvasSize().x; }

}  // namespace

float BagHolders::CardWidth(int count, int& perRow) const {
  const Vec2 canvas = engine::CanvasSize();
  const Vec2 room{canvas.x - 2 * sideSpace, canvas.y - topSpace - bottomSpace};
  const float aspect = cardDimensions.y / cardDimensions.x;
  // The width of a card in canvas units, with so many cards to a row.
  const auto widthFor = [&](int inRow) {
    const int rows = RowsFor(count, inRow);
    const float byWidth = (room.x - gap * static_cast<float>(inRow - 1)) / static_cast<float>(inRow);
    const float byHeight = (room.y - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows) / aspect;
    // The floor of 1 keeps the width positive when the gaps and margins use up all the room.
    return std::max(1.0f, std::min({largestWidth, byWidth, byHeight}));
  };
  perRow = std::clamp(count, 1, kPerRow);
  // A row gives up one card only if a full row is too narrow to read and the change really widens
  // the cards. Where the extra row makes height the tighter limit, the full row stays.
  if (perRow == kPerRow && widthFor(kPerRow) * PixelsPerUnit() < readableWidth &&
      widthFor(kPerRow - 1) > widthFor(kPerRow))
    perRow = kPerRow - 1;
  return widthFor(perRow);
}

int BagHolders::PageSize(int count) const {
  if (count <= 0) return 0;
  int perRow = 0;
  // Counts down from all the cards until they are wide enough, but stops at one. The page size is
  // thus at least 1 for any positive count, which the loop in SetCardPosition needs to move
  // forward.
  int most = count;
  while (most > 1 && CardWidth(most, perRow) * PixelsPerUnit() < smallestWidth) --most;
  // Spreads the cards evenly instead of filling the first page: 10 cards with room for 8 need 2
  // pages, so the size becomes 5, not 8.
  const int pageCount = RowsFor(count, most);
  return RowsFor(count, pageCount);
}

BagHolders::Placement BagHolders::Layout(int count) const {
  Placement placement;
  const auto camera = engine::Camera::Main();
  if (count <= 0 || !camera) return placement;
  const Vec2 canvas = engine::CanvasSize();
  int perRow = 0;
  const float width = CardWidth(count, perRow);
  const Vec2 card{width, width * cardDimensions.y / cardDimensions.x};
  const int rows = RowsFor(count, perRow);
  const float middle = bottomSpace + (canvas.y - topSpace - bottomSpace) / 2;

  // A point of the canvas, from its bottom left, in the holder's plane.
  const Vec3 normal = node.Forward();
  const auto inPlane = [&](Vec2 point) {
    const auto ray = camera->ViewportRay(point / canvas);
    // Distance along the ray to the plane through the holder. The ray must not run parallel to
    // that plane, or the divisor is 0.
    const float along = glm::dot(node.Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    return Vec2(node.ToLocal(ray.At(along)));
  };

  // The rows stand centred in the room, the first at the top.
  const float top = middle + (card.y * static_cast<float>(rows) + gap * static_cast<float>(rows - 1)) / 2;
  for (int row = 0; row < rows; ++row) {
    const int inRow = std::min(count - row * perRow, perRow);
    const float y = top - (card.y + gap) * static_cast<float>(row) - card.y / 2;
    for (int column = 0; column < inRow; ++column) {
      const float step = card.x + gap;
      // Three cards with a step of 100 stand at -100, 0 and 100 from the centre. A shorter last
      // row is centred by the same sum.
      const float x =
          canvas.x / 2 - static_cast<float>(inRow - 1) / 2 * step + static_cast<float>(column) * step;
      placement.places.push_back(inPlane({x, y}));
    }
  }
  // Two canvas points one card width apart are measured in the holder's plane, which turns the
  // canvas width into the scale that the card needs there.
  const float across = glm::length(inPlane({canvas.x / 2 + card.x / 2, middle}) -
                                   inPlane({canvas.x / 2 - card.x / 2, middle}));
  placement.scale = across / cardDimensions.x;
  return placement;
}

void BagHolders::SetCardPosition(const std::vector<engine::Node>& cards) {
  pages.clear();
  page = 0;
  if (cards.empty()) return;
  const int size = PageSize(static_cast<int>(cards.size()));
  for (std::size_t first = 0; first < cards.size(); first += static_cast<std::size_t>(size)) {
    const auto begin = cards.begin() + static_cast<std::ptrdiff_t>(first);
    pages.emplace_back(begin, begin + std::min<std::ptrdiff_t>(size, cards.end() - begin));
  }
  for (const engine::Node& card : cards) {
    // The card's own timeline must not move it out of its place again.
    for (const auto& timeline : card.GetAllInChildren<engine::Animator>()) timeline->SetEnabled(false);
    card.SetParent(node);
    card.SetLocalRotation(Quat(1, 0, 0, 0));
    card.Set("fade", 0.0f);
    card.SetActive(false);
  }
  ShowPage(0);
}

bool BagHolders::ShowNextPage() {
  if (!HasAnotherPage()) return false;
  // A page still fading in when the player taps on must not bring its cards back.
  StopAllRoutines();
  for (const engine::Node& card : pages[static_cast<std::size_t>(page)]) {
    if (card) card.SetActive(false);
  }
  ShowPage(page + 1);
  return true;
}

void BagHolders::ShowPage(int index) {
  page = index;
  const std::vector<engine::Node>& cards = pages[static_cast<std::size_t>(index)];
  const Placement placement = Layout(static_cast<int>(cards.size()));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const engine::Node& card = cards[i];
    if (!card) continue;
    // Layout gives no places without a camera; the cards then gather at the holder's origin.
    const Vec2 place = i < placement.places.size() ? placement.places[i] : Vec2(0);
    card.SetLocalPosition({place.x, place.y, 0});
    card.SetScale(Vec3(placement.scale));
    card.Set("fade", 0.0f);
  }
  StartRoutine(Reveal(cards));
}

// Takes its own copy of the nodes, as SetCardPosition may clear `pages` while this routine waits.
engine::Routine BagHolders::Reveal(std::vector<engine::Node> cards) {
  for (const engine::Node& card : cards) {
    if (!card) continue;
    card.SetActive(true);
    // Not awaited, so the next card starts after the delay even if this one is still moving.
    StartRoutine(RevealCard(card));
    co_await engine::Seconds(delayBetweenAnimation);
  }
}

engine::Routine BagHolders::RevealCard(engine::Node card) {
  const Vec3 start = card.LocalPosition();
  // The card is tested each frame because it may be gone by the time the routine resumes.
  for (float t = 0; t < revealTime && card; t += engine::DeltaTime()) {
    // The sine goes from 0 to 1 and back, so the card swings out by `offset` and returns, while
    // the fade is complete at half time. At a quarter of revealTime the card is about 0.71 of the
    // way out and half faded in.
    card.SetLocalPosition(start + offset * std::sin(std::numbers::pi_v<float> * t / revealTime));
    card.Set("fade", std::clamp(2 * t / revealTime, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  if (!card) co_return;
  // The last frame seldom falls exactly on the end, so the final place and fade are set outright.
  // This also covers a revealTime of 0, where the loop never runs.
  card.SetLocalPosition(start);
  card.Set("fade", 1.0f);
}

}  // namespace BagOpening

/*
 * Turns the point where the ball met the goal into a column and row, these into a region with its
 * score, and flashes that region. Left and right mirror each other, so a column comes from the
 * distance to the middle, and the sign of x picks the side.
 */
#include "practice/goal_board/points_goal_post.h"

#include "ui/animations/progress.h"

using enum PointsGoalPost::Region;

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr Vec2 kCellSize{0.6172f, 0.331428f};
constexpr Color highlightColor = Color::FromRgb(0xFED900, 125 / 255.0f);
constexpr float highlightDuration = 1;

// Rounds up, so cells count from 1: 0.3 gives 1, 5 of 5 gives 5, and 5.01 gives -1. Exactly 0
// gives cell 0, which scores like the first.
int CellOf(float cells, int count) { return cells > count ? -1 : static_cast<int>(std::ceil(cells)); }

// The order of the tests settles the overlaps: column 5 in row 7 is red, not pink, and column 4 in
// row 6 is blue for 350, not sky blue for 250.
std::pair<PointsGoalPost::Region, int> RegionAndScore(int column, int row, bool onTheRight) {
  if (column == kColumns && row >= kRows - 1) return {onTheRight ? redRight : redLeft, 1000};
  if (column == kColumns) return {onTheRight ? violetRight : violetLeft, 400};
  if (row == kRows) return {pink, 600};
  if (row == kRows - 1) return {blue, 350};
  if (column == kColumns - 1) return {onTheRight ? skyblueRight : skyblueLeft, 250};
  return {transparent, 150};
}

}  // namespace

PointsGoalPost::PointsGoalPost(engine::Text multiplierAnimText,
                               std::vector<engine::Material> goalRegionImages)
    : IGoalPostType(std::move(multiplierAnimText)), goalRegionImages(std::move(goalRegionImages)) {}

int PointsGoalPost::GetXCell(Vec3 position) { return CellOf(std::abs(position.x) / kCellSize.x, kColumns); }

int PointsGoalPost::GetYCell(Vec3 position) { return CellOf(position.y / kCellSize.y, kRows); }

int PointsGoalPost::CalculateShotScore(Vec3 ballGoalPosition) {
  const int column = GetXCell(ballGoalPosition);
  const int row = GetYCell(ballGoalPosition);
  // A ball outside the goal flashes nothing.
  if (column < 0 || row < 0) return 0;
  const auto [region, score] = RegionAndScore(column, row, ballGoalPosition.x > 0);
  StartHighlightAnimation(region);
  return score;
}

void PointsGoalPost::StartHighlightAnimation(Region region) {
  // Must come before the colour is read: in the middle of a flash, the mixed colour would be kept
  // as the original.
  EndHighlight();
  highlighted = goalRegionImages.at(static_cast<int>(region));
  originalColor = highlighted.GetColor();
  highlighting = StartRoutine(Progress(highlightDuration, [this](float t) {
    // The weight falls from 1 to 0 and climbs back, so the highlight is full at t = 0.5 and the
    // surface ends in its own colour.
    highlighted.SetColor(Lerp(highlightColor, originalColor, std::abs(2 * t - 1)));
  }));
}

void PointsGoalPost::EndHighlight() {
  highlighting.Stop();
  // Nothing is highlighted before the first scoring shot.
  if (highlighted) highlighted.SetColor(originalColor);
}

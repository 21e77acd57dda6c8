/*
 * Loads the tuning that the match rules run on and refuses values they cannot work with. It also
 * sets the striker's levels and holds two helpers, one that looks up the curve table and one that
 * weighs a swipe's rise. Levels are not part of the file: they start at their defaults and are set
 * afterwards.
 */
#include "match/rules/match_tuning.h"

void StrikerSO::SetStrikerAttribute(int power, int curve, int accuracy) {
  powerAttribute = PlayerAttribute::Power(power);
  curveAttribute = PlayerAttribute::Curve(curve);
  accuracyAttribute = PlayerAttribute::Accuracy(accuracy);
}

std::pair<Vec2, Vec2> StrikerSO::GetCurveValueRange(float curvePoint) const {
  const auto& rows = curvePointValueTuple;
  if (rows.empty()) {
    base::log::Error("curvePointValueTuple List not filled");
    return {};
  }
  // Clamping to the outer rows makes a point beyond the table use its nearest pair. The rows must
  // ascend in x for this and for the search.
  curvePoint = std::max(rows.front().x, std::min(curvePoint, rows.back().x));
  const auto below = std::ranges::adjacent_find(
      rows, [&](Vec2 low, Vec2 high) { return low.x <= curvePoint && curvePoint <= high.x; });
  // A table of a single row has no pair to return.
  if (below == rows.end()) return {};
  return {below[0], below[1]};
}

float StrikerSO::GetDeltaY(float startY, float endY) const {
  if (endY < groundRegion) return (endY - startY) * groundWeight;
  // With the ground up to 0.25 and the goal up to 0.75, a rise from 0.1 to 0.9 counts 0.15 as
  // ground, 0.5 as goal and 0.15 as air. The start is taken to lie in the ground band.
  return (groundRegion - startY) * groundWeight + (std::min(endY, goalRegion) - groundRegion) * goalWeight +
         std::max(endY - goalRegion, 0.0f) * airWeight;
}

MatchTuning MatchTuning::Load() { return Load(base::AssetsFolder() / "tuning" / "match.json"); }

MatchTuning MatchTuning::Load(const base::Path& path) {
  auto tuning = base::LoadRecord<MatchTuning>(path);
  const auto require = [&](bool holds, const char* rule) {
    if (!holds) throw base::JsonError(fmt::format("{}: {}", path.native(), rule));
  };
  const StrikerSO& striker = tuning.striker;
  // The power tables rise with the level, so a limit that suits the lowest level suits the others
  // too.
  const PlayerAttribute::Power weakest(2);
  require(tuning.goal.goalWidth > 0 && tuning.goal.goalHeight > 0, "the goal needs a size");
  require(striker.swipeWindow > 0, "swipeWindow must be above 0");
  require(striker.minDrawSpeed < weakest.GetMaxDrawSpeed(), "minDrawSpeed must be below the fastest swipe");
  // AnimData::GetTimeRange places the ball's speed between these two limits, so they must not
  // meet.
  require(striker.lowerShootLim > 0 &&
              striker.lowerShootLim < std::min(weakest.GetMaxBallSpeed(), striker.upperShootLimitKeeper),
          "lowerShootLim must lie between 0 and the fastest shot");
  require(striker.deltaXMin <= striker.deltaXMax, "deltaXMin must not exceed deltaXMax");
  require(striker.minGravity <= striker.maxGravity, "minGravity must not exceed maxGravity");
  return tuning;
}

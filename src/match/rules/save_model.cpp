/*
 * Maps a ball's place on the keeper's plane to a dive region, and holds what it takes to save a
 * ball there. The place picks a letter from a grid over half the goal, and the letter picks a row
 * of sectors and times. The sides of the goal share one grid because distances are taken without
 * their sign; callers mirror the swipe's angle instead.
 */
#include "match/rules/save_model.h"

#include <string_view>

namespace {

using enum Anims;

constexpr int kBands = 10;

// One half of the goal mouth: the post is on the left, the keeper on the right.
constexpr std::array<std::string_view, kBands> kKeeperAnims{
    "aaabbbccdd",  //
    "aaabbbccdd",  //
    "aaabbbggii",  //
    "eeefffggii",  //
    "eeefffqqhh",  //
    "eeejjjqqhh",  //
    "eeejjjkkll",  //
    "mmmjjjkkll",  //
    "mmmnnnoopp",  //
    "mmmnnnoopp",  //
};

// Rows are found by position, so they must stay in the order of the regions. In H, L and P the
// first sector is the full circle, so a swipe in any direction will do.
constexpr std::array<AnimData, 17> kAnimDataMap{{
    {{0, 90, 120, 180, 270}, {A, D, A, M, M}, {0.53, 0.75}, 0.3},
    {{0, 100, 150, 180, 270}, {B, D, A, M, M}, {0.5, 0.78}, 0.27},
    {{10, 120, 150, 180, 270}, {C, D, A, M, M}, {0.37, 0.65}, 0.26},
    {{20, 160, 170, 180, 270}, {D, E, E, M, M}, {0.5, 0.78}, 0.27},
    {{350, 80, 120, 180, 270}, {E, D, A, N, N}, {0.52, 0.76}, 0.29},
    {{0, 100, 140, 180, 270}, {F, D, A, M, M}, {0.5, 0.78}, 0.27},
    {{0, 120, 150, 180, 270}, {G, D, A, M, M}, {0.36, 0.66}, 0.24},
    {{0, 360, 0, 0, 0}, {H, OUT, OUT, OUT, OUT}, {0, 0.65}, 0},
    {{0, 180, 200, 250, 270}, {I, A, E, N, N}, {0.35, 0.65}, 0.24},
    {{350, 90, 120, 180, 270}, {J, D, A, M, O}, {0.37, 0.65}, 0.26},
    {{340, 115, 150, 180, 270}, {K, D, A, M, P}, {0.36, 0.66}, 0.24},
    {{0, 360, 0, 0, 0}, {L, OUT, OUT, OUT, OUT}, {0, 0.65}, 0},
    {{350, 80, 120, 180, 270}, {M, D, A, M, N}, {0.52, 0.76}, 0.29},
    {{340, 90, 120, 180, 270}, {N, D, A, M, M}, {0.37, 0.65}, 0.26},
    {{330, 110, 140, 180, 270}, {O, D, A, M, P}, {0.36, 0.66}, 0.24},
    {{0, 360, 0, 0, 0}, {P, OUT, OUT, OUT, OUT}, {0, 0.65}, 0},
    {{350, 115, 150, 180, 270}, {Q, D, A, M, O}, {0.36, 0.66}, 0.24},
}};

}  // namespace

Anims KeeperAnimConstants::GetKeeperAnim(Vec3 ballPosAtKeeperPlane, const GoalLimits& goal) {
  const float across = std::abs(ballPosAtKeeperPlane.x) / (goal.goalWidth / 2 / kBands);
  const float up = std::abs(ballPosAtKeeperPlane.y) / (goal.goalHeight / kBands);
  // Has to come before the bands are cast to int, which is undefined for a value that is not a
  // number.
  if (!std::isfinite(across + up)) return OUT;
  // Bands count outwards from the keeper and up from the ground, but the grid starts at the post
  // and the top, hence the reversal. In a goal 8 wide and 2.5 high, a ball 1 across and 0.3 up is
  // in bands 2 and 1, so it reads column 7 of row 8, an 'o'.
  const auto fromEdge = [](float band) {
    return kBands - 1 - static_cast<int>(std::min(band, kBands - 1.0f));
  };
  return static_cast<Anims>(kKeeperAnims[fromEdge(up)][fromEdge(across)] - 'a');
}

const AnimData& AnimData::Of(Anims region) { return kAnimDataMap.at(static_cast<std::size_t>(region)); }

Anims AnimData::GetSwipeAnimsOut(float swipeAngle) {
  const float angle = ConvertAngleTo360(swipeAngle);
  // The tests climb, so each needs only its upper border. Mixing <= with < gives mirrored borders
  // the same dive: 75 and 105 are both B, 60 and 120 both A.
  if (angle <= 20) return E;
  if (angle <= 60) return A;
  if (angle <= 75) return B;
  if (angle < 105) return D;
  if (angle < 120) return B;
  if (angle < 160) return A;
  if (angle < 200) return E;
  if (angle < 250) return M;
  if (angle == 250) return E;
  if (angle < 290) return P;
  return angle < 340 ? M : E;
}

Vec2 AnimData::GetTimeRange(float ballSpeed, float controlValue, const StrikerSO& settings) const {
  // Only the least time shrinks. For region A with a control value of 0.5 it goes from 0.53 to
  // 0.415 s against the fastest shots, and to 0.4725 s at a speed halfway between the limits.
  const float againstFastest = Lerp(timeRange.x, t1Speed, controlValue);
  const float pace = InverseLerp(settings.lowerShootLim, settings.upperShootLimitKeeper, ballSpeed);
  return {Lerp(timeRange.x, againstFastest, pace), timeRange.y};
}

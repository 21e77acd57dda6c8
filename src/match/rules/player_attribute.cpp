/*
 * Holds the tables that turn a player's level into numbers for the shot and the save. Each
 * constructor turns its level into a row once, and the getters then read that row without a
 * further check. RowOf is what keeps the index inside the tables.
 */
#include "match/rules/player_attribute.h"

#include <array>

namespace PlayerAttribute {
namespace {

constexpr int kLevels = 10;
// A table with too few values still compiles and ends in zeros, so a new level needs a value in
// each table.
template <class T>
using Table = std::array<T, kLevels>;

// MatchTuning::Load checks its limits against the first row only, so both power tables must keep
// rising.
constexpr Table<float> kMaxDrawSpeed{3.0, 3.2, 3.4, 3.6, 3.8, 4.0, 4.2, 4.4, 4.6, 4.8};
constexpr Table<float> kMaxBallSpeed{21.0, 22.5, 23.25, 23.75, 24.0, 24.25, 24.5, 24.75, 25.0, 25.25};

constexpr Table<float> kCurveMultiplier{1.4, 1.5, 1.55, 1.6, 1.63, 1.66, 1.7, 1.72, 1.74, 1.76};
// From level 8 on the clamp stays at 0.5, and only the multiplier still grows.
constexpr Table<float> kDxClamp{0.4, 0.45, 0.46, 0.47, 0.48, 0.49, 0.5, 0.5, 0.5, 0.5};

struct AccuracyRow {
  Vec2 radius, outerRegion, errorCorrection;
};
// With each level the radius shrinks, while the outer region and the error correction grow.
constexpr Table<AccuracyRow> kAccuracy{{
    {{1, 0.5}, {3.3, 2.5}, {0, 0.2}},
    {{0.8, 0.4}, {3.5, 3.0}, {0.2, 0.6}},
    {{0.6, 0.35}, {3.6, 3.4}, {0.4, 1.0}},
    {{0.5, 0.3}, {3.7, 3.8}, {0.5, 1.5}},
    {{0.4, 0.26}, {3.8, 4.2}, {0.6, 1.8}},
    {{0.3, 0.22}, {3.9, 4.5}, {0.72, 2.1}},
    {{0.25, 0.18}, {4.0, 4.8}, {0.84, 2.4}},
    {{0.2, 0.14}, {4.1, 5.1}, {0.96, 2.7}},
    {{0.15, 0.12}, {4.15, 5.3}, {1.08, 3.0}},
    {{0.1, 0.1}, {4.2, 5.5}, {1.2, 3.2}},
}};

constexpr Table<float> kT1Offset{0.1, 0.18, 0.24, 0.29, 0.33, 0.36, 0.39, 0.42, 0.45, 0.48};
// Two getters read this table, so a change moves both the far end of the window and the least time
// against fast shots.
constexpr Table<float> kT2Offset{0.05, 0.09, 0.12, 0.145, 0.165, 0.185, 0.205, 0.225, 0.245, 0.265};
// The degrees added to the two borders of the saving sector: negative here and positive below, so
// that both move outwards. They stop growing at level 3.
constexpr Table<int> kPAngleOffset{-10, -15, -20, -20, -20, -20, -20, -20, -20, -20};
constexpr Table<int> kQAngleOffset{5, 10, 15, 15, 15, 15, 15, 15, 15, 15};

// Clamps before it subtracts: with a first level of 2, level 0 gives row 0 and level 15 gives row
// 9.
int RowOf(int level, int firstLevel) {
  return std::clamp(level, firstLevel, firstLevel + kLevels - 1) - firstLevel;
}

}  // namespace

Power::Power(int level) : index(RowOf(level, 2)) {}
float Power::GetMaxDrawSpeed() const { return kMaxDrawSpeed[index]; }
float Power::GetMaxBallSpeed() const { return kMaxBallSpeed[index]; }

Curve::Curve(int level) : index(RowOf(level, 2)) {}
float Curve::GetCurveMultiplier() const { return kCurveMultiplier[index]; }
float Curve::GetDxClamp() const { return kDxClamp[index]; }

Accuracy::Accuracy(int level) : index(RowOf(level, 2)) {}
Vec2 Accuracy::GetAccuracyRadius() const { return kAccuracy[index].radius; }
Vec2 Accuracy::GetOuterRegion() const { return kAccuracy[index].outerRegion; }
Vec2 Accuracy::GetErrorCorrection() const { return kAccuracy[index].errorCorrection; }

GoalKeeping::GoalKeeping(int level) : index(RowOf(level, 1)) {}
float GoalKeeping::GetT1Percentage() const { return kT1Offset[index]; }
float GoalKeeping::GetT1SpeedPercentage() const { return kT2Offset[index]; }
float GoalKeeping::GetT2Percentage() const { return kT2Offset[index]; }
int GoalKeeping::GetPAngleOffset() const { return kPAngleOffset[index]; }
int GoalKeeping::GetQAngleOffset() const { return kQAngleOffset[index]; }

}  // namespace PlayerAttribute

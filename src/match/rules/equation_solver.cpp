/*
 * Picks a solver by the highest non-zero coefficient, then drops the roots outside the open range
 * and returns the earliest one left.
 */
#include "match/rules/equation_solver.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace EquationSolver {
namespace {

constexpr double kTolerance = 1e-6;
constexpr int kMostSteps = 1000;

std::vector<double> SolveCubic(double a, double b, double c, double d, double maxValue) {
  double t = 0;
  for (int step = 0; step < kMostSteps; ++step) {
    const double change = (((a * t + b) * t + c) * t + d) / ((3 * a * t + 2 * b) * t + c);
    t -= change;
    // Written as a negation so that NaN, as from 0 / 0 when c and d are both zero, also ends the
    // search.
    if (!(t >= 0 && t <= maxValue)) break;
    if (std::abs(change) < kTolerance) return {t};
  }
  return {};
}

std::vector<double> SolveQuadratic(double a, double b, double c) {
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return {};
  return {(-b - std::sqrt(discriminant)) / (2 * a), (-b + std::sqrt(discriminant)) / (2 * a)};
}

std::vector<double> SolveLinear(double a, double b) {
  if (a == 0) return {};
  return {-b / a};
}

}  // namespace

std::optional<double> FirstRoot(double a, double b, double c, double d, double duration) {
  auto roots = a != 0   ? SolveCubic(a, b, c, d, duration)
               : b != 0 ? SolveQuadratic(b, c, d)
                        : SolveLinear(c, d);
  // With b = -5, c = 10 and d = 0 the quadratic gives 2 and 0; the start at 0 is dropped, and 2
  // stays if the duration is longer.
  std::erase_if(roots, [&](double t) { return t <= 0 || t >= duration; });
  if (roots.empty()) return std::nullopt;
  return std::ranges::min(roots);
}

}  // namespace EquationSolver

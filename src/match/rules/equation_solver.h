#pragma once

#include <optional>

// Finds when a motion described by a polynomial first reaches zero.
namespace EquationSolver {

// The smallest root of a t³ + b t² + c t + d strictly between 0 and `duration`. A cubic is followed from t =
// 0 by Newton's method, and has no root if that leaves the range.
std::optional<double> FirstRoot(double a, double b, double c, double d, double duration);

}  // namespace EquationSolver

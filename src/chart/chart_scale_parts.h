#pragma once
// What the files of the chart's scale share, and no other part of the program includes.

#include <cmath>

namespace linjemon {

// A number, neither infinite nor NaN.
inline bool Finite(double v) { return std::isfinite(v); }

} // namespace linjemon

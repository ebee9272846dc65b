#pragma once

#include <optional>

namespace veltaro {

// EN 12464-1's grid of an area: the spacing p = 0.2 x 5^log10(d) m, d the longer side in metres.
double GridRuleSpacing(double longerSide);

// The odd whole number nearest `v`, at least 1; halfway between two it is the greater, which
// never measures fewer points than the rule asks for.
int NearestOdd(double v);

// How the sheet's points are spread: by the rule, by a number of points along the longer side,
// or by a spacing in metres.
struct MeasuringChoice {
  std::optional<int> points;
  std::optional<double> spacing;
};

// Points along each side of a width x height area: along the longer side the odd number nearest
// d / p (or `points` given), along the other the odd number nearest its length over the same
// spacing; each at most `most`.
struct MeasuringCounts {
  int nx = 1;
  int ny = 1;
};
MeasuringCounts CountsFor(double width, double height, const MeasuringChoice& choice, int most);

}  // namespace veltaro

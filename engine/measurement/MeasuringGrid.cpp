#include "engine/measurement/MeasuringGrid.h"

#include <algorithm>
#include <cmath>

namespace veltaro {

double GridRuleSpacing(double longerSide) {
  return 0.2 * std::pow(5.0, std::log10(longerSide));
}

int NearestOdd(double v) {
  if (!(v > 1.0)) return 1;
  // Odd numbers are 2k + 1: the nearest k is round((v - 1) / 2), halves up.
  const double k = std::floor((v - 1.0) / 2.0 + 0.5);
  return static_cast<int>(std::min(2.0 * k + 1.0, 1e6));
}

MeasuringCounts CountsFor(double width, double height, const MeasuringChoice& choice, int most) {
  const double longer = std::max(width, height);
  const double shorter = std::min(width, height);
  int alongLonger = 1;
  double spacing = 0.0;
  if (choice.points) {
    alongLonger = std::max(1, *choice.points);
    spacing = longer / alongLonger;
  } else {
    spacing = choice.spacing ? *choice.spacing : GridRuleSpacing(longer);
    alongLonger = NearestOdd(longer / spacing);
  }
  const int alongShorter = NearestOdd(shorter / spacing);
  MeasuringCounts c;
  c.nx = std::min(most, width >= height ? alongLonger : alongShorter);
  c.ny = std::min(most, width >= height ? alongShorter : alongLonger);
  return c;
}

}  // namespace veltaro

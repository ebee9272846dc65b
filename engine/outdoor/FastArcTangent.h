#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace veltaro {

// Arc tangents for the grid loops, in degrees, without the library call that otherwise dominates
// a grid. [0, 1] is cut into 64 intervals; within each, atan is its Taylor series about the
// interval's centre to the eighth power, whose remainder (below 1e-19 for a step of 1/128) lies far
// under double rounding, so the results agree with std::atan to a few units in the last place.
class FastArcTangent {
 public:
  // atan(a / b) in degrees for a >= 0 and b >= 0, not both 0.
  static double RatioDegrees(double a, double b) {
    if (a > b) return 90.0 - UnitDegrees(b / a);
    return UnitDegrees(a / b);
  }

  // atan(x) in degrees.
  static double Degrees(double x) {
    const double ax = std::fabs(x);
    const double d = ax > 1.0 ? 90.0 - UnitDegrees(1.0 / ax) : UnitDegrees(ax);
    return x < 0.0 ? -d : d;
  }

 private:
  static constexpr int kIntervals = 64;
  static constexpr int kTerms = 9;  // atan(c) and the coefficients of d^1 .. d^8
  using Coefficients = std::array<double, kTerms>;

  // atan(c + d) = atan(c) + sum over k of g_k d^(k+1) / (k+1), where g_k are the Taylor
  // coefficients of 1 / (1 + x^2) about c: (A + B d + d^2) sum g_k d^k = 1 with A = 1 + c^2 and
  // B = 2c gives A g_0 = 1 and A g_k = -(B g_(k-1) + g_(k-2)).
  static const std::array<Coefficients, kIntervals + 1>& Table() {
    static const std::array<Coefficients, kIntervals + 1> table = [] {
      constexpr double kDegreesPerRadian = 57.295779513082320876798154814105;
      std::array<Coefficients, kIntervals + 1> t{};
      for (int n = 0; n <= kIntervals; ++n) {
        const double c = static_cast<double>(n) / kIntervals;
        const double A = 1.0 + c * c, B = 2.0 * c;
        double g[kTerms - 1];
        for (int k = 0; k < kTerms - 1; ++k) {
          const double previous = k >= 1 ? g[k - 1] : 0.0;
          const double beforeThat = k >= 2 ? g[k - 2] : 0.0;
          g[k] = (k == 0 ? 1.0 : -(B * previous + beforeThat)) / A;
        }
        Coefficients& row = t[static_cast<size_t>(n)];
        row[0] = std::atan(c) * kDegreesPerRadian;
        for (int k = 0; k < kTerms - 1; ++k)
          row[static_cast<size_t>(k + 1)] = g[k] / (k + 1) * kDegreesPerRadian;
      }
      return t;
    }();
    return table;
  }

  // atan(t) in degrees for t in [0, 1]; NaN for anything else.
  static double UnitDegrees(double t) {
    if (!(t >= 0.0 && t <= 1.0)) return std::numeric_limits<double>::quiet_NaN();
    const int n = static_cast<int>(t * kIntervals + 0.5);
    const double d = t - static_cast<double>(n) / kIntervals;
    const Coefficients& a = Table()[static_cast<size_t>(n)];
    double sum = a[kTerms - 1];
    for (int k = kTerms - 2; k >= 1; --k) sum = sum * d + a[static_cast<size_t>(k)];
    return a[0] + sum * d;
  }
};

}  // namespace veltaro

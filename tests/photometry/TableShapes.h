#pragma once

// The table shapes that the row kernels treat differently, shared by the tests that compare the
// kernels with the literal forms.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/Conventions.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro::testing {

// Tables of the shapes the evaluator treats differently: evenly stepped (indexed), nearly even
// (indexed and corrected), uneven (searched), single-plane; every symmetry code.
struct Shape {
  std::string name;
  SlotPhotometry slot;
};

inline std::vector<Shape> Shapes() {
  const auto smooth = [](double c, double g) {
    return 1500.0 *
               (1.2 + 0.5 * std::cos(c * units::kRadiansPerDegree) +
                0.2 * std::sin(2 * c * units::kRadiansPerDegree)) *
               std::exp(-g / 60.0) +
           20.0;
  };
  std::vector<float> tenths;  // 0.1 degree steps as a file writes them: not exactly even in float
  for (int k = 0; k <= 900; ++k) tenths.push_back(static_cast<float>(k * 0.1));
  std::vector<float> jittered;  // uneven steps, each within a fifth of a degree of a whole degree
  for (int k = 0; k <= 90; ++k)
    jittered.push_back(static_cast<float>(k % 90 == 0 ? k : k + 0.2 * std::sin(k * 1.7)));
  const std::vector<float> uneven = {0, 0.5f, 1, 2, 5, 10, 15, 25, 35, 45, 60, 75, 85, 90};
  std::vector<Shape> shapes;
  shapes.push_back({"rotational", MakeRotational(AngleRange(0, 180, 2.5),
                                                 [&](double g) { return smooth(0, g); })});
  shapes.push_back(
      {"rotational uneven", MakeRotational(uneven, [&](double g) { return smooth(0, g); })});
  shapes.push_back(
      {"full circle", MakeTable(AngleRange(0, 180, 1), AngleRange(0, 360, 5), smooth)});
  shapes.push_back({"full circle tenths", MakeTable(tenths, AngleRange(0, 360, 22.5), smooth)});
  shapes.push_back(
      {"full circle jittered", MakeTable(jittered, AngleRange(0, 360, 15), [&](double c, double g) {
         // Rough, as measured tables are: the wrong interval shows.
         return smooth(c, g) * (1.0 + 0.3 * std::sin(3.0 * g));
       })});
  shapes.push_back({"full circle uneven planes",
                    MakeTable(AngleRange(0, 90, 5),
                              {0, 10, 15, 45, 90, 100, 180, 200, 270, 300, 350, 360}, smooth)});
  shapes.push_back({"quadrant", MakeTable(AngleRange(0, 90, 2.5), AngleRange(0, 90, 15), smooth)});
  shapes.push_back({"90-270", MakeTable(uneven, AngleRange(90, 270, 10), smooth)});
  shapes.push_back({"0-180", MakeTable(AngleRange(0, 180, 5), AngleRange(0, 180, 7.5), smooth)});
  shapes.push_back({"floodlight", MakeTable(
                                      AngleRange(-80, 80, 4), AngleRange(-60, 60, 3),
                                      [](double H, double V) {
                                        return 30000.0 * std::exp(-(H * H + 2 * V * V) / 800.0);
                                      },
                                      true)});
  shapes.push_back({"floodlight uneven",
                    MakeTable(
                        {-90, -40, -20, -10, -5, 0, 5, 10, 20, 40, 90}, tenths,
                        [](double H, double V) { return 9000.0 - H * V - 3 * H; }, true, 0)});
  return shapes;
}

}  // namespace veltaro::testing

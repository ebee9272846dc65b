#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CsvTable.h"
#include "engine/core/Message.h"

namespace veltaro {

// The figures of a road a class is checked on; a figure the evaluation did not reach is nullopt.
struct RoadFigures {
  double averageLuminance = 0.0;        // cd/m2
  double luminanceUniformity = 0.0;     // Uo of L
  double longitudinalUniformity = 0.0;  // Ul
  double thresholdIncrement = 0.0;      // %
  double edgeRatio = 0.0;               // REI
  double averageIlluminance = 0.0;      // lx
  double minimumIlluminance = 0.0;      // lx
  double illuminanceUniformity = 0.0;   // Emin / Eavg
  double minimumVertical = 0.0;         // lx at 1.5 m
  double minimumSemiCylindrical = 0.0;  // lx at 1.5 m
  double averageHemispherical = 0.0;    // lx
  double hemisphericalUniformity = 0.0;
};

// One criterion of a class: the value reached, the value the class asks for, and whether it is
// met (a maximum for TI and for the P classes' ceiling on the average, a minimum otherwise).
struct ClassCheck {
  std::string criterion;  // with its unit: "Average luminance L (cd/m2)"
  double reached = 0.0;
  double required = 0.0;
  bool atMost = false;
  bool pass = false;
};

// The lighting classes of the requirement table (standards/en13201-2-classes.csv), one row each.
struct RoadClassTable {
  CsvTable table;
};

// The requirement table found among the data tables, or `path` when it is not empty.
Result<RoadClassTable> ReadRoadClasses(const std::string& path = {});

// The checks of `className` (compared without case) on the figures, and the table row they come
// from ("en13201-2-classes.csv line 4"). Refused for a class the table does not hold, naming the
// table, and for a cell that is not a number.
struct ClassResult {
  std::string className;  // as the table spells it
  std::string source;
  std::vector<ClassCheck> checks;
  bool Passed() const;
};
Result<ClassResult> CheckRoadClass(const RoadClassTable& classes, std::string_view className,
                                   const RoadFigures& figures);

// The classes the table holds, in its order.
std::vector<std::string> RoadClassNames(const RoadClassTable& classes);

}  // namespace veltaro

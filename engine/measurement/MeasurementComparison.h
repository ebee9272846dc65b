#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/measurement/SiteSheet.h"
#include "engine/road/RoadClasses.h"

namespace veltaro {

// A filled measurement sheet as read: the measured lux of each point of the design (nullopt where
// none was given), and a message for every line at fault and every point without a value. The
// sheet's lines are read by the id and measured columns; a line whose id the design lacks, a
// second line of a point, a point whose x and y (where given) are not the design's, a measured
// value that is no number or below 0 are left out, each with its message, and the rest used.
struct MeasuredSheet {
  std::vector<std::optional<double>> measured;  // per point of the design, in its order
  std::vector<std::string> messages;
};
Result<MeasuredSheet> ReadMeasuredSheet(std::string_view text, const std::string& source,
                                        const SiteSheet& design);

// Minimum, maximum, average and uniformity (minimum over average) of a set of illuminances.
struct FieldStatistics {
  int points = 0;
  double minimum = 0.0;
  double maximum = 0.0;
  double average = 0.0;
  double uniformity = 0.0;  // 0 when the average is 0
};

struct PointComparison {
  MeasuringPoint point;
  std::optional<double> measured;
  std::optional<double> ratio;  // measured / designed, where both are and designed is not 0
};

// Measured against designed, point by point, with the statistics of both (each over the points
// measured) and, on a road with a class, the class checked on the measured illuminances: a
// criterion the lux meter cannot measure (luminance, TI, REI, the illuminances at 1.5 m) keeps
// the design's value and is marked so.
struct MeasurementComparison {
  std::vector<PointComparison> points;
  FieldStatistics designed;
  FieldStatistics measured;
  std::optional<ClassResult> verdict;
  std::vector<bool> measuredCriteria;  // per check of the verdict: from the measurements
  std::string note;                    // what the verdict is, or why there is none
};
Result<MeasurementComparison> CompareMeasurements(const SiteSheet& design,
                                                  const MeasuredSheet& sheet,
                                                  const RoadClassTable* classes);

// The measured field as a result grid, for its iso-lux diagram: the points as the centres of the
// sheet's division, a point without a value taking the designed value times the average ratio.
CalculationResult MeasuredField(const SiteSheet& design, const MeasurementComparison& c);

// The measured field interpolated between its points, for its iso-lux diagram: the area between
// the outermost points (nothing is extrapolated beyond them) on kMeasuredDiagramPoints a side,
// each value the bilinear interpolation of MeasuredField's points, with those points' statistics.
// Nothing where there is no field to draw: no point measured, or fewer than two points along a
// side.
inline constexpr int kMeasuredDiagramPoints = 121;
std::optional<CalculationResult> InterpolatedMeasuredField(const SiteSheet& design,
                                                           const MeasurementComparison& c);

}  // namespace veltaro

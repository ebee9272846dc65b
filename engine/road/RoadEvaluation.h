#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/core/RoadDescription.h"
#include "engine/core/RoadSurface.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/road/RoadClasses.h"
#include "engine/road/RoadField.h"
#include "engine/road/RoadLuminance.h"

namespace veltaro {

// Everything a road evaluation reads, explicitly.
struct RoadEvaluationInput {
  RoadwaySettings road;
  RoadDescription description;
  const SlotPhotometry* slot =
      nullptr;  // the roadway's file, LumenScale set; must outlive the call
  double maintenanceFactor = 1.0;
  bool cieOrient = false;
  RoadSurface surface;
  std::optional<RoadClassTable> classes;  // needed when description.LightingClass is not empty
};

// What the observer of one lane sees.
struct LaneResult {
  int lane = 1;                     // from 1, at the lower kerb
  LuminanceFigures luminance;       // maintained
  double thresholdIncrement = 0.0;  // %, initial values
  std::vector<double> grid;         // the maintained luminance, rows across (lane 1 first), along
};

// The whole evaluation of a road as one value.
struct RoadEvaluation {
  RoadField field;
  std::string surfaceName;
  double q0 = 0.0;
  std::vector<LaneResult> lanes;
  RoadFigures figures;  // the carriageway: the worst over the observers, REI at the worse edge
  double edgeRatios[2] = {0.0, 0.0};  // REI at the lower and at the upper kerb
  std::vector<double> illuminance;    // maintained horizontal, as the luminance grids
  std::optional<ClassResult> classCheck;
  std::vector<std::string> warnings;
};

// Luminance for every observer, TI, REI, the illuminances and the class check, on `threads`
// threads (0: all cores), the same to the bit on any number of them. Refused, with the message,
// for a roadway without a usable file, an arrangement the generator refuses, a description that
// is not valid, a road with no field, and a class the table does not hold.
// A "Cross Road" is evaluated as the straight road of CrossRoadAsStraight, which its first
// warning says.
Result<RoadEvaluation> EvaluateRoad(const RoadEvaluationInput& input, ProgressSink& progress,
                                    int threads = 0);

inline constexpr std::string_view kRoadEvaluationStage = "Road lighting";

}  // namespace veltaro

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/calculation/CalculationRequest.h"
#include "engine/core/CalcKind.h"
#include "engine/core/LuminairePlacement.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/measurement/MeasuringGrid.h"
#include "engine/road/RoadClasses.h"

namespace veltaro {

// One numbered point where the illuminance is measured on site, in metres of the kind's plan,
// with the maintained horizontal illuminance the design gives there.
struct MeasuringPoint {
  int id = 0;  // from 1
  double x = 0.0;
  double y = 0.0;
  double designed = 0.0;  // lx
};

// What a site engineer takes to the site: the calculation area, the luminaires and the points.
struct SiteSheet {
  CalcKind kind = CalcKind::IndoorPointByPoint;
  std::string projectName;
  std::string caption;  // the calculation's
  std::string rule;     // how the points were chosen, for the sheet's head
  double originX = 0.0, originY = 0.0, width = 0.0, height = 0.0;
  bool yDown = false;                  // indoor plans: y grows from the room corner downwards
  int columns = 0;                     // points along x
  int rows = 0;                        // points along y
  std::vector<MeasuringPoint> points;  // row by row from the origin, along x within a row
  PlacementList luminaires;
  // The roadway's designed figures and the class its description asks for (empty: none).
  std::optional<RoadFigures> road;
  std::string lightingClass;
};

// The sheet of the calculation `request` (BuildCalculationRequest) of `model`. The roadway takes
// the points of its road field (its luminaires' field, as the road evaluation grids it: along,
// then three a lane across), whatever `choice` says. Every other kind takes the cell centres of
// its calculation area divided as EN 12464-1's grid rule (or `choice`) says; each designed value
// is the kind's own calculation at that point, on a grid whose points include the sheet's.
// Refused with the calculation's message.
Result<SiteSheet> MakeSiteSheet(const ProjectModel& model, const CalculationRequest& request,
                                const MeasuringChoice& choice, ProgressSink& progress,
                                int threads = 0);

// The sheet as comma-separated values: id, x (m), y (m), designed (lx), and an empty measured
// column for the site.
inline constexpr const char* kSiteSheetHeader = "id,x,y,designed,measured";
std::string SiteSheetCsv(const SiteSheet& sheet);

}  // namespace veltaro

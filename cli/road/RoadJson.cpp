#include "cli/road/RoadJson.h"

#include "cli/core/JsonText.h"

namespace veltaro::cli {

std::string RoadJson(const RoadEvaluation& e, const std::string& projectName) {
  const RoadField& f = e.field;
  std::string lanes = "[";
  for (const LaneResult& l : e.lanes) {
    if (lanes.size() > 1) lanes += ",";
    lanes += JsonObject()
                 .Whole("Lane", l.lane)
                 .Number("AverageLuminance", l.luminance.average)
                 .Number("Uo", l.luminance.uo)
                 .Number("Ul", l.luminance.ul)
                 .Number("TI", l.thresholdIncrement)
                 .Close();
  }
  lanes += "]";
  const RoadFigures& c = e.figures;
  const std::string carriageway =
      JsonObject()
          .Number("AverageLuminance", c.averageLuminance)
          .Number("Uo", c.luminanceUniformity)
          .Number("Ul", c.longitudinalUniformity)
          .Number("TI", c.thresholdIncrement)
          .Number("REI", c.edgeRatio)
          .Number("AverageIlluminance", c.averageIlluminance)
          .Number("MinimumIlluminance", c.minimumIlluminance)
          .Number("IlluminanceUniformity", c.illuminanceUniformity)
          .Number("MinimumVerticalIlluminance", c.minimumVertical)
          .Number("MinimumSemiCylindricalIlluminance", c.minimumSemiCylindrical)
          .Number("AverageHemisphericalIlluminance", c.averageHemispherical)
          .Close();
  const std::string field = JsonObject()
                                .Number("Start", f.start)
                                .Number("Length", f.length)
                                .Whole("PointsAlong", f.along)
                                .Whole("PointsAcross", static_cast<long long>(f.ys.size()))
                                .Number("LaneWidth", f.laneWidth)
                                .Number("ObserverX", f.observerX)
                                .Close();
  JsonObject root;
  root.Text("Project", projectName)
      .Text("Surface", e.surfaceName)
      .Number("Q0", e.q0)
      .Raw("Field", field)
      .Raw("Lanes", lanes)
      .Raw("Carriageway", carriageway);
  if (e.classCheck) {
    std::string rows = "[";
    for (const ClassCheck& check : e.classCheck->checks) {
      if (rows.size() > 1) rows += ",";
      rows += JsonObject()
                  .Text("Criterion", check.criterion)
                  .Number("Reached", check.reached)
                  .Number("Required", check.required)
                  .Bool("AtMost", check.atMost)
                  .Bool("Pass", check.pass)
                  .Close();
    }
    rows += "]";
    root.Raw("Class", JsonObject()
                          .Text("Name", e.classCheck->className)
                          .Text("Source", e.classCheck->source)
                          .Bool("Pass", e.classCheck->Passed())
                          .Raw("Rows", rows)
                          .Close());
  }
  std::string warnings = "[";
  for (const std::string& w : e.warnings) {
    if (warnings.size() > 1) warnings += ",";
    warnings += JsonString(w);
  }
  root.Raw("Warnings", warnings + "]");
  return root.Close() + "\n";
}

}  // namespace veltaro::cli

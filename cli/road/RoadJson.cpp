#include "cli/road/RoadJson.h"

#include "cli/core/JsonText.h"

namespace veltaro::cli {

std::string RoadJson(const RoadEvaluation& e, const std::string& projectName) {
  const RoadField& f = e.field;
  JsonArray lanes;
  for (const LaneResult& l : e.lanes)
    lanes.Add(JsonObject()
                  .Whole("Lane", l.lane)
                  .Number("AverageLuminance", l.luminance.average)
                  .Number("Uo", l.luminance.uo)
                  .Number("Ul", l.luminance.ul)
                  .Number("TI", l.thresholdIncrement)
                  .Close());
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
      .Raw("Lanes", lanes.Close())
      .Raw("Carriageway", carriageway);
  if (e.classCheck)
    root.Raw("Class", JsonObject()
                          .Text("Name", e.classCheck->className)
                          .Text("Source", e.classCheck->source)
                          .Bool("Pass", e.classCheck->Passed())
                          .Raw("Rows", ClassRowsJson(*e.classCheck))
                          .Close());
  JsonArray warnings;
  for (const std::string& w : e.warnings) warnings.Add(JsonString(w));
  root.Raw("Warnings", warnings.Close());
  return root.Close() + "\n";
}

std::string ClassRowsJson(const ClassResult& check, const std::vector<bool>* measured) {
  JsonArray rows;
  for (size_t i = 0; i < check.checks.size(); ++i) {
    const ClassCheck& row = check.checks[i];
    JsonObject o;
    o.Text("Criterion", row.criterion)
        .Number("Reached", row.reached)
        .Number("Required", row.required)
        .Bool("AtMost", row.atMost)
        .Bool("Pass", row.pass);
    if (measured) o.Bool("Measured", i < measured->size() && (*measured)[i]);
    rows.Add(o.Close());
  }
  return rows.Close();
}

}  // namespace veltaro::cli

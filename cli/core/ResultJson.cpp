#include "cli/core/ResultJson.h"

#include <optional>

#include "cli/core/CalcKindNames.h"
#include "cli/core/JsonText.h"
#include "cli/core/RequirementsJson.h"
#include "cli/core/RoomGlareJson.h"
#include "engine/core/SurfaceFigures.h"
#include "engine/diagrams/TabulationValues.h"
#include "engine/glare/RoomGlareOfResult.h"

namespace veltaro::cli {

namespace {

// Single precision throughout, as the grid holds its values: more digits would only show the
// rounding of the interpolation.
template <class Array>
std::string Numbers(const Array& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ", ";
    out += JsonNumber(static_cast<float>(values[i]));
  }
  return out + "]";
}

std::string Ratio(const GridStatistics& s, float numerator) {
  if (!s.RatiosDefined()) return "null";
  return JsonNumber(static_cast<float>(static_cast<double>(numerator) / s.Min));
}

}  // namespace

std::string ResultJson(const CalculationResult& result, const ProjectModel& project) {
  const GridStatistics& s = result.Statistics;
  std::string out = "{\n";
  out += "  \"Project\": " + JsonString(project.Name) + ",\n";
  out += "  \"ProjectFile\": " + JsonString(project.ProjectFileName) + ",\n";
  out += "  \"Kind\": " + JsonString(KindName(result.Kind)) + ",\n";
  out += "  \"CalcCaption\": " + JsonString(result.CalcCaption) + ",\n";
  out += "  \"Statistics\": {\"Max\": " + JsonNumber(s.Max) + ", \"Min\": " + JsonNumber(s.Min) +
         ", \"Average\": " + JsonNumber(s.Average) + ", \"MaxOverMin\": " + Ratio(s, s.Max) +
         ", \"AveOverMin\": " + Ratio(s, s.Average) + "},\n";
  out += "  \"Area\": {\"GridOriginX\": " + JsonNumber(result.GridOriginX) +
         ", \"GridOriginY\": " + JsonNumber(result.GridOriginY) +
         ", \"GridWidth\": " + JsonNumber(result.GridWidth) +
         ", \"GridHeight\": " + JsonNumber(result.GridHeight) + "},\n";
  out += "  \"Grid\": {\"xCalcs\": " + std::to_string(result.xCalcs) +
         ", \"yCalcs\": " + std::to_string(result.yCalcs) + "},\n";
  if (result.WallsIlluminance || result.CeilingIlluminance) {
    const auto figure = [](const std::optional<double>& v) {
      return v ? JsonNumber(static_cast<float>(*v)) : std::string("null");
    };
    out += "  \"WallsAndCeiling\": {\"Walls\": " + figure(result.WallsIlluminance) +
           ", \"Ceiling\": " + figure(result.CeilingIlluminance) + "},\n";
  }
  // Absent for the horizontal illuminance on the work plane or the ground, as before.
  if (!IsPlainHorizontal(result.Quantity)) {
    out += "  \"Quantity\": " + JsonString(QuantitySpelling(result.Quantity)) + ",\n";
    out += "  \"QuantityName\": " + JsonString(QuantityName(result.Quantity)) + ",\n";
    out += "  \"PlaneHeight\": " + JsonNumber(static_cast<float>(result.PlaneHeight)) + ",\n";
    out += "  \"Uo\": " + JsonNumber(s.MinOverAverage()) + ",\n";
    if (const auto& m = result.Modelling)
      out += "  \"Modelling\": {\"Max\": " + JsonNumber(m->Max) +
             ", \"Min\": " + JsonNumber(m->Min) + ", \"Average\": " + JsonNumber(m->Average) +
             "},\n";
  }

  out += "  \"Tabulation\": ";
  if (const std::optional<TabulationTable> table = TabulationValues(result)) {
    out += "{\n    \"ColumnX\": " + Numbers(table->ColumnX) + ",\n";
    out += "    \"RowY\": " + Numbers(table->RowY) + ",\n";
    out += "    \"Values\": [\n";
    for (size_t i = 0; i < table->Values.size(); ++i)
      out += "      " + Numbers(table->Values[i]) + (i + 1 < table->Values.size() ? ",\n" : "\n");
    out += "    ]\n  },\n";
  } else {
    out += "null,\n";
  }

  // By either method; a figure the method does not give is null.
  if (const SurfaceFigures e = SurfaceFiguresOf(result); e.Any()) {
    const auto figure = [](const std::optional<double>& v) {
      return v ? JsonNumber(static_cast<float>(*v)) : std::string("null");
    };
    std::string wall = "null";
    if (e.Wall) {
      wall = "{";
      for (size_t w = 0; w < kWallNames.size(); ++w)
        wall += (w ? ", " : "") + JsonString(std::string(kWallNames[w])) + ": " +
                JsonNumber(static_cast<float>((*e.Wall)[w]));
      wall += "}";
    }
    out += "  \"Surfaces\": {\"Ceiling\": " + figure(e.Ceiling) +
           ", \"Floor\": " + figure(e.Floor) + ", \"Walls\": " + figure(e.Walls) +
           ", \"Wall\": " + wall + "},\n";
  }
  // Indoor results rate the room's glare; the other kinds' JSON stays as it was.
  if (const RoomGlare glare = RoomGlareOf(project, result);
      !glare.observers.empty() || !glare.refused.empty())
    out += "  \"UGR\": " + RoomGlareJson(glare) + ",\n";

  out += "  \"Requirements\": " + RequirementsJson(result.Requirements) + ",\n";
  out += "  \"Warnings\": [";
  for (size_t i = 0; i < result.Warnings.size(); ++i) {
    if (i) out += ", ";
    out += JsonString(result.Warnings[i].text);
  }
  out += "]\n}\n";
  return out;
}

}  // namespace veltaro::cli

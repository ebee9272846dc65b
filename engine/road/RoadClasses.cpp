#include "engine/road/RoadClasses.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/DataFiles.h"

namespace veltaro {

namespace {

constexpr std::string_view kTableFile = "standards/en13201-2-classes.csv";
constexpr double kPedestrianCeiling = 1.5;  // a P class's average should stay below 1.5 x its own

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

struct Column {
  std::string_view name;
  std::string_view criterion;
  double RoadFigures::*figure;
  bool atMost;
};

}  // namespace

bool ClassResult::Passed() const {
  return std::all_of(checks.begin(), checks.end(), [](const ClassCheck& c) { return c.pass; });
}

Result<RoadClassTable> ReadRoadClasses(const std::string& path) {
  std::string file = path;
  if (file.empty()) {
    Result<std::string> found = FindDataFile(kTableFile);
    if (!found) return found.message();
    file = found.value();
  }
  Result<CsvTable> table = ReadCsvTable(file);
  if (!table) return table.message();
  table->source = std::filesystem::path(table->source).filename().string();
  if (!table->Column("class"))
    return Message::Error("The lighting class table has no column \"class\".")
        .WithDetail(table->source);
  return RoadClassTable{std::move(table.value())};
}

std::vector<std::string> RoadClassNames(const RoadClassTable& classes) {
  std::vector<std::string> names;
  const size_t c = *classes.table.Column("class");
  for (size_t r = 0; r < classes.table.rows.size(); ++r) names.push_back(classes.table.Cell(r, c));
  return names;
}

Result<ClassResult> CheckRoadClass(const RoadClassTable& classes, std::string_view className,
                                   const RoadFigures& figures) {
  const CsvTable& t = classes.table;
  const size_t nameColumn = *t.Column("class");
  size_t row = t.rows.size();
  for (size_t r = 0; r < t.rows.size(); ++r)
    if (SameName(t.Cell(r, nameColumn), className)) row = r;
  if (row == t.rows.size())
    return Message::Error("The lighting class \"" + std::string(className) +
                          "\" is not in the class table.")
        .WithDetail(t.source);
  ClassResult result;
  result.className = t.Cell(row, nameColumn);
  result.source = t.source + " line " + std::to_string(t.lines[row]);
  const char kind = static_cast<char>(std::toupper(
      static_cast<unsigned char>(result.className.empty() ? ' ' : result.className[0])));
  // Uo is of the luminance for M classes, of the hemispherical illuminance for HS, else of the
  // horizontal illuminance.
  const bool hemispherical = result.className.size() > 1 && kind == 'H';
  double RoadFigures::*uniformity = kind == 'M'     ? &RoadFigures::luminanceUniformity
                                    : hemispherical ? &RoadFigures::hemisphericalUniformity
                                                    : &RoadFigures::illuminanceUniformity;
  const Column columns[] = {
      {"L_avg_min_cd_m2", "Average luminance L (cd/m2)", &RoadFigures::averageLuminance, false},
      {"Uo_min", "Overall uniformity Uo", uniformity, false},
      {"Ul_min", "Longitudinal uniformity Ul", &RoadFigures::longitudinalUniformity, false},
      {"TI_max_percent", "Threshold increment TI (%)", &RoadFigures::thresholdIncrement, true},
      {"REI_min", "Edge illuminance ratio REI", &RoadFigures::edgeRatio, false},
      {"E_avg_min_lx", "Average illuminance E (lx)", &RoadFigures::averageIlluminance, false},
      {"E_min_min_lx", "Minimum illuminance Emin (lx)", &RoadFigures::minimumIlluminance, false},
      {"Ev_min_lx", "Minimum vertical illuminance Ev at 1.5 m (lx)", &RoadFigures::minimumVertical,
       false},
      {"Esc_min_lx", "Minimum semi-cylindrical illuminance Esc at 1.5 m (lx)",
       &RoadFigures::minimumSemiCylindrical, false},
      {"Ehs_avg_min_lx", "Average hemispherical illuminance Ehs (lx)",
       &RoadFigures::averageHemispherical, false},
  };
  for (const Column& c : columns) {
    const std::optional<size_t> column = t.Column(c.name);
    if (!column || t.IsEmpty(row, *column)) continue;
    const Result<double> required = t.Number(row, *column);
    if (!required) return required.message();
    const double reached = figures.*(c.figure);
    result.checks.push_back({std::string(c.criterion), reached, required.value(), c.atMost,
                             c.atMost ? reached <= required.value() : reached >= required.value()});
    if (kind == 'P' && c.name == "E_avg_min_lx") {
      const double ceiling = kPedestrianCeiling * required.value();
      result.checks.push_back({"Average illuminance E at most 1.5 x the class's (lx)", reached,
                               ceiling, true, reached <= ceiling});
    }
  }
  return result;
}

}  // namespace veltaro

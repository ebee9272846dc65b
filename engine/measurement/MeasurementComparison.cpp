#include "engine/measurement/MeasurementComparison.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/core/CsvTable.h"
#include "engine/core/GridStatistics.h"
#include "engine/diagrams/GridInterpolation.h"

namespace veltaro {

namespace {

constexpr double kPlaceTolerance = 0.01;  // m: the sheet's coordinates are printed exactly

FieldStatistics StatisticsOf(const std::vector<double>& values) {
  FieldStatistics s;
  s.points = static_cast<int>(values.size());
  if (values.empty()) return s;
  s.minimum = *std::min_element(values.begin(), values.end());
  s.maximum = *std::max_element(values.begin(), values.end());
  double sum = 0.0;
  for (double v : values) sum += v;
  s.average = sum / static_cast<double>(values.size());
  s.uniformity = s.average > 0.0 ? s.minimum / s.average : 0.0;
  return s;
}

// The criteria a lux meter on the road surface measures: the horizontal illuminance's average
// and minimum, and for the C and P classes its uniformity.
bool Measurable(const std::string& criterion, const std::string& className) {
  const char kind =
      className.empty()
          ? ' '
          : static_cast<char>(std::toupper(static_cast<unsigned char>(className.front())));
  if (criterion.rfind("Average illuminance E", 0) == 0) return true;
  if (criterion.rfind("Minimum illuminance Emin", 0) == 0) return true;
  return criterion.rfind("Overall uniformity", 0) == 0 && (kind == 'C' || kind == 'P');
}

}  // namespace

Result<MeasuredSheet> ReadMeasuredSheet(std::string_view text, const std::string& source,
                                        const SiteSheet& design) {
  MeasuredSheet out;
  out.measured.assign(design.points.size(), std::nullopt);
  // The header alone first; then each line on its own, so that one broken line costs only itself.
  size_t start = 0;
  std::string header;
  int headerLine = 0, lineNumber = 0;
  std::vector<std::pair<int, std::string>> lines;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') continue;
    if (header.empty()) {
      header = line;
      headerLine = lineNumber;
    } else {
      lines.emplace_back(lineNumber, line);
    }
    if (end == text.size()) break;
  }
  Result<CsvTable> head = ParseCsvTable(header, source);
  if (!head) return head.message();
  const std::optional<size_t> idColumn = head->Column("id");
  const std::optional<size_t> measuredColumn = head->Column("measured");
  const std::optional<size_t> xColumn = head->Column("x"), yColumn = head->Column("y");
  if (!idColumn || !measuredColumn)
    return Message::Error("The measurement sheet needs the columns \"id\" and \"measured\"")
        .WithDetail(source + " line " + std::to_string(headerLine));

  std::map<int, size_t> index;  // point id -> its place in the design
  for (size_t i = 0; i < design.points.size(); ++i) index[design.points[i].id] = i;
  std::map<int, int> seenAt;     // point id -> the line that gave it
  std::map<int, bool> badValue;  // points whose value was told to be no number
  for (const auto& [number, line] : lines) {
    const std::string where = source + " line " + std::to_string(number) + ": ";
    Result<CsvTable> row = ParseCsvTable(header + "\n" + line, source);
    if (!row || row->rows.size() != 1) {
      out.messages.push_back(where + "the line does not have the header's " +
                             std::to_string(head->header.size()) + " cells; left out");
      continue;
    }
    const std::string& idText = row->Cell(0, *idColumn);
    char* endPtr = nullptr;
    const long id = std::strtol(idText.c_str(), &endPtr, 10);
    if (idText.empty() || *endPtr != '\0' || !index.count(static_cast<int>(id))) {
      out.messages.push_back(where + "point '" + idText + "' is not on the sheet; left out");
      continue;
    }
    const int point = static_cast<int>(id);
    if (const auto seen = seenAt.find(point); seen != seenAt.end()) {
      out.messages.push_back(where + "point " + idText + " is given again (first on line " +
                             std::to_string(seen->second) + "); the first is used");
      continue;
    }
    seenAt[point] = number;
    // A sheet of another division numbers other places: its points are not the design's.
    if (xColumn && yColumn) {
      Result<double> x = row->Number(0, *xColumn), y = row->Number(0, *yColumn);
      const MeasuringPoint& at = design.points[index[point]];
      if (x && y &&
          (std::fabs(x.value() - at.x) > kPlaceTolerance ||
           std::fabs(y.value() - at.y) > kPlaceTolerance)) {
        out.messages.push_back(where + "point " + idText + " lies at (" + row->Cell(0, *xColumn) +
                               ", " + row->Cell(0, *yColumn) +
                               ") m on the sheet but elsewhere in the design; left out");
        badValue[point] = true;
        continue;
      }
    }
    if (row->IsEmpty(0, *measuredColumn)) continue;  // told below as a point without a value
    Result<double> value = row->Number(0, *measuredColumn);
    if (!value || value.value() < 0.0) {
      out.messages.push_back(where + "the measured value '" + row->Cell(0, *measuredColumn) +
                             "' of point " + idText + " is not a number of lux; left out");
      badValue[point] = true;
      continue;
    }
    out.measured[index[point]] = value.value();
  }
  for (size_t i = 0; i < design.points.size(); ++i) {
    const int id = design.points[i].id;
    if (out.measured[i] || badValue.count(id)) continue;
    const auto seen = seenAt.find(id);
    out.messages.push_back(seen == seenAt.end()
                               ? source + ": point " + std::to_string(id) + " is missing"
                               : source + " line " + std::to_string(seen->second) + ": point " +
                                     std::to_string(id) + " has no measured value");
  }
  return out;
}

Result<MeasurementComparison> CompareMeasurements(const SiteSheet& design,
                                                  const MeasuredSheet& sheet,
                                                  const RoadClassTable* classes) {
  MeasurementComparison c;
  std::vector<double> designed, measured;
  for (size_t i = 0; i < design.points.size(); ++i) {
    PointComparison p;
    p.point = design.points[i];
    if (i < sheet.measured.size()) p.measured = sheet.measured[i];
    if (p.measured) {
      designed.push_back(p.point.designed);
      measured.push_back(*p.measured);
      if (p.point.designed != 0.0) p.ratio = *p.measured / p.point.designed;
    }
    c.points.push_back(p);
  }
  c.designed = StatisticsOf(designed);
  c.measured = StatisticsOf(measured);
  if (measured.empty()) {
    c.note = "No point has a measured value.";
    return c;
  }
  if (!design.road || design.lightingClass.empty()) {
    c.note = "No requirement to check: the statistics of the measured points.";
    return c;
  }
  if (classes == nullptr) return Message::Error("The lighting class table was not read.");
  RoadFigures figures = *design.road;
  figures.averageIlluminance = c.measured.average;
  figures.minimumIlluminance = c.measured.minimum;
  figures.illuminanceUniformity = c.measured.uniformity;
  Result<ClassResult> checked = CheckRoadClass(*classes, design.lightingClass, figures);
  if (!checked) return checked.message();
  c.verdict = std::move(checked.value());
  bool any = false;
  for (const ClassCheck& check : c.verdict->checks) {
    c.measuredCriteria.push_back(Measurable(check.criterion, c.verdict->className));
    any = any || c.measuredCriteria.back();
  }
  c.note = any ? "Class " + c.verdict->className +
                     " on the measured illuminances; the other criteria are the design's."
               : "Class " + c.verdict->className +
                     " asks for no illuminance on the road: every criterion is the design's.";
  return c;
}

CalculationResult MeasuredField(const SiteSheet& design, const MeasurementComparison& c) {
  CalculationResult r;
  r.Kind = design.kind;
  r.CalcCaption = design.caption + " - Measured";
  r.GridOriginX = static_cast<float>(design.originX);
  r.GridOriginY = static_cast<float>(design.originY);
  r.GridWidth = static_cast<float>(design.width);
  r.GridHeight = static_cast<float>(design.height);
  r.xCalcs = design.columns;
  r.yCalcs = design.rows;
  const double scale = c.designed.average > 0.0 ? c.measured.average / c.designed.average : 1.0;
  auto grid = std::make_shared<LuxGrid>();
  for (const PointComparison& p : c.points) {
    const int k = p.point.id - 1;
    const int i = k % design.columns, j = k / design.columns;
    const int row = design.yDown ? j : design.rows - 1 - j;
    grid->At(row, i) = static_cast<float>(p.measured ? *p.measured : p.point.designed * scale);
  }
  r.Statistics = ComputeGridStatistics(*grid, r.xCalcs, r.yCalcs);
  r.Grid = std::move(grid);
  return r;
}

std::optional<CalculationResult> InterpolatedMeasuredField(const SiteSheet& design,
                                                           const MeasurementComparison& c) {
  if (c.measured.points == 0 || design.columns < 2 || design.rows < 2) return std::nullopt;
  const CalculationResult points = MeasuredField(design, c);
  const GridView coarse{points.Grid.get(), design.columns, design.rows, design.width,
                        design.height};
  const int n = kMeasuredDiagramPoints;
  auto grid = std::make_shared<LuxGrid>();
  // Fine row 0 lies at the top of the drawn plan, as the points' row 0 does.
  for (int r = 0; r < n; ++r) {
    const double v = (r + 0.5) / n * (design.rows - 1);
    const int row = std::min(static_cast<int>(v), design.rows - 2);
    for (int k = 0; k < n; ++k) {
      const double u = (k + 0.5) / n * (design.columns - 1);
      const int column = std::min(static_cast<int>(u), design.columns - 2);
      grid->At(r, k) = static_cast<float>(
          InterpolateCell(coarse, row, column, u - column, v - row, GridCorner::LastPoint));
    }
  }
  CalculationResult r = points;
  const double dx = design.width / design.columns, dy = design.height / design.rows;
  r.GridOriginX = static_cast<float>(design.originX + 0.5 * dx);
  r.GridOriginY = static_cast<float>(design.originY + 0.5 * dy);
  r.GridWidth = static_cast<float>(design.width - dx);
  r.GridHeight = static_cast<float>(design.height - dy);
  r.xCalcs = n;
  r.yCalcs = n;
  r.Grid = std::move(grid);
  return r;
}

}  // namespace veltaro

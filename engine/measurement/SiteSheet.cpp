#include "engine/measurement/SiteSheet.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>

#include "engine/calculation/RunCalculationRequest.h"
#include "engine/outdoor/OutdoorGrid.h"
#include "engine/road/RoadFromProject.h"

namespace veltaro {

namespace {

// The calculations take at least this many points along an axis (the indoor grid's floor).
constexpr int kFewestCalcPoints = 10;

void Append(std::string& out, double v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec == std::errc()) out.append(buf, end);
}

// An odd multiple of n, so that the centres of an n division are points of the finer one.
int OddMultiple(int n) {
  int m = 1;
  while (m * n < kFewestCalcPoints) m += 2;
  return m;
}

Result<SiteSheet> RoadSheet(const ProjectModel& model, ProgressSink& progress, int threads) {
  // The field of a cross stands for its arms, on a straight road of their pattern; on the plan it
  // would lie across the intersection, where nobody should measure it.
  if (model.RoadWay.Arrangement == RoadwayArrangement::CrossRoad)
    return Message::Error(
        "A site sheet of a \"Cross Road\" is not made: its road lighting field stands for the "
        "arms of a straight road, not for a place on its plan.");
  Result<RoadEvaluationInput> input = RoadEvaluationFromProject(model);
  if (!input) return input.message();
  Result<RoadEvaluation> e = EvaluateRoad(input.value(), progress, threads);
  if (!e) return e.message();
  const RoadField& f = e->field;
  SiteSheet s;
  s.kind = CalcKind::Roadway;
  s.rule = "EN 13201-3 field: " + std::to_string(f.along) + " points along, " +
           std::to_string(f.ys.size()) + " across";
  s.originX = f.start;
  s.originY = 0.0;
  s.width = f.length;
  s.height = f.width;
  s.columns = f.along;
  s.rows = static_cast<int>(f.ys.size());
  s.road = e->figures;
  s.lightingClass = model.Road.LightingClass;
  for (int r = 0; r < s.rows; ++r)
    for (int k = 0; k < s.columns; ++k)
      s.points.push_back({static_cast<int>(s.points.size()) + 1, f.xs[static_cast<size_t>(k)],
                          f.ys[static_cast<size_t>(r)],
                          e->illuminance[static_cast<size_t>(r) * static_cast<size_t>(f.along) +
                                         static_cast<size_t>(k)]});
  return s;
}

}  // namespace

Result<SiteSheet> MakeSiteSheet(const ProjectModel& model, const CalculationRequest& request,
                                const MeasuringChoice& choice, ProgressSink& progress,
                                int threads) {
  const CalcKind kind = request.Kind;
  Result<SiteSheet> made = Message::Error("");
  if (kind == CalcKind::Roadway) {
    made = RoadSheet(model, progress, threads);
    if (!made) return made;
    made->caption = std::string(Info(kind).caption);
  } else {
    // The grid whose cells hold the sheet's points.
    const MeasuringCounts counts =
        CountsFor(request.Area.Width, request.Area.Height, choice, kMaxCalcPoints);
    const int mx = OddMultiple(counts.nx), my = OddMultiple(counts.ny);
    if (counts.nx * mx > kMaxCalcPoints || counts.ny * my > kMaxCalcPoints)
      return Message::Error("The sheet would need more than 500 points along a side.");
    CalculationRequest fine = request;
    fine.xCalcs = counts.nx * mx;
    fine.yCalcs = counts.ny * my;
    Result<CalculationResult> r = RunCalculationRequest(fine, progress, threads);
    if (!r) return r.message();
    SiteSheet s;
    s.kind = kind;
    s.caption = r->CalcCaption;
    s.originX = r->GridOriginX;
    s.originY = r->GridOriginY;
    s.width = r->GridWidth;
    s.height = r->GridHeight;
    s.yDown = IsIndoor(kind);
    s.columns = counts.nx;
    s.rows = counts.ny;
    const double longer = std::max(s.width, s.height);
    char spacing[64];
    std::snprintf(spacing, sizeof spacing, "%.2f", longer / std::max(counts.nx, counts.ny));
    s.rule = choice.points || choice.spacing
                 ? std::string("Grid of ") + std::to_string(counts.nx) + " x " +
                       std::to_string(counts.ny) + " points"
                 : std::string("EN 12464-1 grid rule: ") + std::to_string(counts.nx) + " x " +
                       std::to_string(counts.ny) + " points, " + spacing + " m apart";
    const double dx = s.width / counts.nx, dy = s.height / counts.ny;
    for (int j = 0; j < counts.ny; ++j)
      for (int i = 0; i < counts.nx; ++i) {
        // Grid row 0 is the top of the drawn plan: the room corner indoors, the far edge outdoors.
        const int fromOrigin = j * my + (my - 1) / 2;
        const int gridRow = s.yDown ? fromOrigin : fine.yCalcs - 1 - fromOrigin;
        const int gridColumn = i * mx + (mx - 1) / 2;
        s.points.push_back({static_cast<int>(s.points.size()) + 1, s.originX + (i + 0.5) * dx,
                            s.originY + (j + 0.5) * dy, r->Grid->At(gridRow, gridColumn)});
      }
    made = std::move(s);
  }
  made->luminaires = request.Placements;
  made->projectName = model.Name;
  return made;
}

std::string SiteSheetCsv(const SiteSheet& sheet) {
  std::string out = std::string(kSiteSheetHeader) + "\n";
  for (const MeasuringPoint& p : sheet.points) {
    out += std::to_string(p.id);
    out += ',';
    Append(out, p.x);
    out += ',';
    Append(out, p.y);
    out += ',';
    Append(out, p.designed);
    out += ",\n";
  }
  return out;
}

}  // namespace veltaro

#include "engine/road/RoadEvaluation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/ParallelRows.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/PointQuantities.h"
#include "engine/road/CrossRoadAsStraight.h"
#include "engine/road/EdgeIlluminanceRatio.h"
#include "engine/road/ThresholdIncrement.h"

namespace veltaro {

namespace {

constexpr int kStrips = 4;
constexpr double kForwardDeg = 0.0;  // facing the observers' direction of travel
constexpr double kBackwardDeg = 180.0;

double Average(const double* v, size_t n) {
  double sum = 0.0;
  for (size_t i = 0; i < n; ++i) sum += v[i];
  return n ? sum / static_cast<double>(n) : 0.0;
}

// The kind of a class by its first letter: M classes are checked on luminance, the others on
// illuminance, which also gives the road luminance their TI takes.
bool IsLuminanceClass(const std::string& lightingClass) {
  return lightingClass.empty() ||
         std::toupper(static_cast<unsigned char>(lightingClass.front())) == 'M';
}

}  // namespace

Result<RoadEvaluation> EvaluateRoad(const RoadEvaluationInput& input, ProgressSink& progress,
                                    int threads) {
  if (input.slot == nullptr || !input.slot->HasFile())
    return Message::Error("Please select an IES File for the Luminaire Type")
        .Because(Refusal::PhotometryMissing);
  if (Status s = CheckRoadDescription(input.description); !s) return s.message;
  const bool cross = input.road.Arrangement == RoadwayArrangement::CrossRoad;
  // The roads of a cross as the straight road they are along their arms.
  const RoadwaySettings road = cross ? CrossRoadAsStraight(input.road) : input.road;
  Result<PlacementList> placed = GenerateRoadwayPlacements(road);
  if (!placed) return placed.message();
  Result<RoadField> made = MakeRoadField(road, placed.value(), input.description.Lanes);
  if (!made) return made.message();

  RoadEvaluation out;
  out.field = std::move(made.value());
  const RoadField& f = out.field;
  out.surfaceName = input.surface.Name();
  out.q0 = input.surface.Q0();
  if (cross) out.warnings.push_back(CrossRoadEvaluatedNote(input.road));
  // A cross's RoadLength is the length of each arm, which the straight road holds two of.
  if (!f.tooShort.empty())
    out.warnings.push_back(cross ? RoadTooShortMessage("each arm of the cross",
                                                       CrossArmLengthFor(f.lengthNeeded, road))
                                 : f.tooShort);

  // Initial values throughout; the maintenance factor scales the maintained figures at the end.
  RoadLuminaires luminaires;
  luminaires.placements.assign(placed->Items.begin(), placed->Items.begin() + placed->Count);
  luminaires.slot = input.slot;
  luminaires.options.CIEOrient = input.cieOrient;
  luminaires.options.MaintainanceFactor = 1.0;
  luminaires.c0Rotation = input.description.C0Rotation;

  const int lanes = f.lanes;
  const int along = f.along;
  const int across = static_cast<int>(f.ys.size());
  const size_t gridSize = static_cast<size_t>(across) * static_cast<size_t>(along);
  const double age = input.description.ObserverAge;

  // Work rows: the luminance rows of every observer, the TI observer of each lane, the ground
  // illuminance rows, the strip rows, the rows at 1.5 m.
  const int luminanceRows = lanes * across;
  const int glareRows = lanes;
  const int groundRows = across;
  const int stripRows = kStrips * 3;
  const int eyeRows = across;
  std::vector<double> luminance(static_cast<size_t>(lanes) * gridSize);
  std::vector<double> veiling(static_cast<size_t>(lanes) * static_cast<size_t>(along));
  std::vector<char> nearSight(static_cast<size_t>(lanes), 0);
  std::vector<double> horizontal(gridSize), hemispherical(gridSize);
  std::vector<double> strips(static_cast<size_t>(stripRows) * static_cast<size_t>(along));
  std::vector<double> vertical(gridSize), semiCylindrical(gridSize);

  const auto rowFn = [&](int row) {
    if (row < luminanceRows) {
      const int observer = row / across;
      const int r = row % across;
      double* out = luminance.data() + static_cast<size_t>(observer) * gridSize +
                    static_cast<size_t>(r) * static_cast<size_t>(along);
      for (int k = 0; k < along; ++k)
        out[k] = RoadPointLuminance(input.surface, luminaires, f.xs[static_cast<size_t>(k)],
                                    f.ys[static_cast<size_t>(r)], f.observerX,
                                    f.observerYs[static_cast<size_t>(observer)]);
      return;
    }
    row -= luminanceRows;
    if (row < glareRows) {
      bool near = false;
      for (int k = 0; k < along; ++k) {
        const VeilingSum v = VeilingLuminanceAt(luminaires, f.glareXs[static_cast<size_t>(k)],
                                                f.observerYs[static_cast<size_t>(row)], age);
        veiling[static_cast<size_t>(row) * static_cast<size_t>(along) + static_cast<size_t>(k)] =
            v.luminance;
        near = near || v.nearSight;
      }
      nearSight[static_cast<size_t>(row)] = near;
      return;
    }
    row -= glareRows;
    const auto quantities = [&](double x, double y, double z, double facing) {
      PointQuantities q;
      for (size_t j = 0; j < luminaires.placements.size(); ++j) {
        const LuminairePlacement& p = luminaires.placements[j];
        q.Add(luminaires.IntensityToward(j, x, y, z), p.x - x, p.y - y, p.MountingHeight - z,
              facing);
      }
      return q;
    };
    if (row < groundRows) {
      for (int k = 0; k < along; ++k) {
        const PointQuantities q = quantities(f.xs[static_cast<size_t>(k)],
                                             f.ys[static_cast<size_t>(row)], 0.0, kForwardDeg);
        const size_t at =
            static_cast<size_t>(row) * static_cast<size_t>(along) + static_cast<size_t>(k);
        horizontal[at] = q.Eh;
        hemispherical[at] = q.Ehs;
      }
      return;
    }
    row -= groundRows;
    if (row < stripRows) {
      const double y = f.stripYs[row / 3][static_cast<size_t>(row % 3)];
      for (int k = 0; k < along; ++k)
        strips[static_cast<size_t>(row) * static_cast<size_t>(along) + static_cast<size_t>(k)] =
            quantities(f.xs[static_cast<size_t>(k)], y, 0.0, kForwardDeg).Eh;
      return;
    }
    row -= stripRows;
    for (int k = 0; k < along; ++k) {
      const double x = f.xs[static_cast<size_t>(k)];
      const double y = f.ys[static_cast<size_t>(row)];
      const PointQuantities ahead = quantities(x, y, kEyeHeight, kForwardDeg);
      const PointQuantities behind = quantities(x, y, kEyeHeight, kBackwardDeg);
      const size_t at =
          static_cast<size_t>(row) * static_cast<size_t>(along) + static_cast<size_t>(k);
      vertical[at] = std::min(ahead.Ev, behind.Ev);
      semiCylindrical[at] = std::min(ahead.Esc, behind.Esc);
    }
  };
  const int rowCount = luminanceRows + glareRows + groundRows + stripRows + eyeRows;
  const double perRow =
      static_cast<double>(along) * static_cast<double>(luminaires.placements.size());
  if (!ParallelRows(rowCount, rowFn, progress, kRoadEvaluationStage, threads, 0, 100, perRow))
    return CalculationCancelledMessage();

  const double mf = input.maintenanceFactor;
  RoadFigures& c = out.figures;
  // Illuminances.
  {
    double sum = 0.0, minimum = horizontal.front();
    for (double e : horizontal) {
      sum += e;
      minimum = std::min(minimum, e);
    }
    const double average = sum / static_cast<double>(gridSize);
    c.averageIlluminance = average * mf;
    c.minimumIlluminance = minimum * mf;
    c.illuminanceUniformity = average > 0.0 ? minimum / average : 0.0;
    out.illuminance.resize(gridSize);
    for (size_t i = 0; i < gridSize; ++i) out.illuminance[i] = horizontal[i] * mf;
    c.minimumVertical = *std::min_element(vertical.begin(), vertical.end()) * mf;
    c.minimumSemiCylindrical =
        *std::min_element(semiCylindrical.begin(), semiCylindrical.end()) * mf;
    const double hs = Average(hemispherical.data(), gridSize);
    c.averageHemispherical = hs * mf;
    c.hemisphericalUniformity =
        hs > 0.0 ? *std::min_element(hemispherical.begin(), hemispherical.end()) / hs : 0.0;
    const size_t strip = static_cast<size_t>(3) * static_cast<size_t>(along);
    const auto stripAverage = [&](int s) {
      return Average(strips.data() + static_cast<size_t>(s) * strip, strip);
    };
    out.edgeRatios[0] = EdgeIlluminanceRatio(stripAverage(0), stripAverage(1));
    out.edgeRatios[1] = EdgeIlluminanceRatio(stripAverage(3), stripAverage(2));
    c.edgeRatio = std::min(out.edgeRatios[0], out.edgeRatios[1]);
  }

  // Luminance and glare, lane by lane; the carriageway takes the worst of them.
  const bool byLuminance = IsLuminanceClass(input.description.LightingClass);
  // The C and P classes take the road as a diffuse surface of reflectance pi Q0: L = Q0 E.
  const double diffuseLuminance = out.q0 * c.averageIlluminance / mf;
  bool outOfRange = false, anyNear = false;
  for (int lane = 0; lane < lanes; ++lane) {
    LaneResult l;
    l.lane = lane + 1;
    const double* grid = luminance.data() + static_cast<size_t>(lane) * gridSize;
    const LuminanceFigures initial =
        SummariseLuminance(std::vector<double>(grid, grid + gridSize), along, 3 * lane + 1);
    l.grid.resize(gridSize);
    for (size_t i = 0; i < gridSize; ++i) l.grid[i] = grid[i] * mf;
    l.luminance = initial;
    l.luminance.average *= mf;
    l.luminance.minimum *= mf;
    l.luminance.maximum *= mf;
    const double adaptation = byLuminance ? initial.average : diffuseLuminance;
    const double* lv = veiling.data() + static_cast<size_t>(lane) * static_cast<size_t>(along);
    const double worstVeil = *std::max_element(lv, lv + along);
    l.thresholdIncrement = ThresholdIncrementPercent(worstVeil, adaptation);
    outOfRange = outOfRange || !ThresholdIncrementHolds(adaptation);
    anyNear = anyNear || nearSight[static_cast<size_t>(lane)];
    if (lane == 0) {
      c.averageLuminance = l.luminance.average;
      c.luminanceUniformity = l.luminance.uo;
      c.longitudinalUniformity = l.luminance.ul;
      c.thresholdIncrement = l.thresholdIncrement;
    } else {
      c.averageLuminance = std::min(c.averageLuminance, l.luminance.average);
      c.luminanceUniformity = std::min(c.luminanceUniformity, l.luminance.uo);
      c.longitudinalUniformity = std::min(c.longitudinalUniformity, l.luminance.ul);
      c.thresholdIncrement = std::max(c.thresholdIncrement, l.thresholdIncrement);
    }
    out.lanes.push_back(std::move(l));
  }
  if (outOfRange)
    out.warnings.push_back(
        "TI is given by 65 Lv / L^0.8, which holds for a road luminance from 0.05 to 5 cd/m2 "
        "only; this road lies outside it.");
  if (anyNear)
    out.warnings.push_back(
        "A luminaire within 1.5 degrees of the line of sight is left out of TI.");

  if (!input.description.LightingClass.empty()) {
    if (!input.classes) return Message::Error("The lighting class table was not read.");
    Result<ClassResult> checked =
        CheckRoadClass(*input.classes, input.description.LightingClass, c);
    if (!checked) return checked.message();
    out.classCheck = std::move(checked.value());
  }
  return out;
}

}  // namespace veltaro

#include "engine/indoor/InterReflections.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/CalcPoints.h"
#include "engine/core/ParallelRows.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/InterReflectionStage.h"

namespace veltaro {

const std::uint8_t kPositionWeights[10][6][6] = {
    {{24, 42, 47, 48, 48, 48},
     {42, 74, 81, 83, 84, 84},
     {47, 81, 90, 92, 93, 93},
     {48, 83, 92, 94, 95, 95},
     {48, 84, 93, 95, 96, 97},
     {48, 84, 93, 95, 97, 97}},
    {{24, 36, 42, 44, 46, 46},
     {36, 51, 60, 63, 66, 68},
     {42, 60, 68, 72, 78, 83},
     {44, 63, 72, 77, 82, 85},
     {46, 66, 78, 82, 85, 86},
     {46, 68, 83, 85, 86, 87}},
    {{23, 32, 37, 40, 42, 42},
     {32, 40, 48, 51, 53, 57},
     {37, 48, 58, 61, 64, 67},
     {40, 51, 61, 65, 69, 71},
     {42, 53, 64, 69, 73, 75},
     {42, 57, 67, 71, 75, 77}},
    {{22, 28, 32, 35, 37, 37},
     {28, 33, 40, 42, 44, 48},
     {32, 40, 48, 50, 52, 57},
     {35, 42, 50, 54, 58, 61},
     {37, 44, 52, 58, 62, 64},
     {37, 48, 57, 61, 64, 66}},
    {{21, 25, 28, 31, 33, 33},
     {25, 29, 33, 36, 38, 42},
     {28, 33, 40, 42, 44, 48},
     {31, 36, 42, 46, 49, 52},
     {33, 38, 44, 49, 52, 54},
     {33, 42, 48, 52, 54, 56}},
    {{20, 23, 26, 28, 29, 30},
     {23, 26, 29, 31, 33, 36},
     {26, 29, 35, 37, 38, 40},
     {28, 31, 37, 39, 41, 43},
     {29, 33, 38, 41, 43, 45},
     {30, 36, 40, 43, 45, 47}},
    {{18, 21, 23, 25, 26, 27},
     {21, 23, 26, 28, 29, 30},
     {23, 26, 30, 32, 33, 34},
     {25, 28, 32, 34, 35, 36},
     {26, 29, 33, 35, 37, 37},
     {27, 30, 34, 36, 37, 38}},
    {{17, 18, 21, 22, 22, 23},
     {18, 20, 23, 25, 26, 26},
     {21, 23, 26, 27, 28, 29},
     {22, 25, 27, 29, 30, 30},
     {22, 26, 28, 30, 31, 32},
     {23, 26, 29, 30, 31, 32}},
    {{15, 17, 18, 19, 20, 20},
     {17, 18, 20, 21, 22, 23},
     {18, 20, 23, 24, 25, 25},
     {19, 21, 24, 25, 26, 26},
     {20, 22, 25, 26, 26, 27},
     {20, 23, 25, 26, 27, 27}},
    {{14, 16, 16, 17, 18, 18},
     {16, 17, 18, 19, 19, 20},
     {16, 18, 19, 21, 22, 22},
     {17, 19, 21, 22, 23, 23},
     {18, 19, 22, 23, 23, 24},
     {18, 20, 22, 23, 24, 25}},
};
static_assert(sizeof(kPositionWeights) == 360);

namespace {

// A reflectance of 1 would divide by zero in the coefficients, and the configuration accepts
// it; 0.99 keeps every term finite. Values below 0 (only a damaged file holds them) count as 0.
double UsableReflectance(double rho) {
  if (!(rho > 0.0)) return 0.0;
  return std::min(rho, 0.99);
}

// Distance class 0 (at a wall) to 5 (the middle) of grid index `index` of `count`; the index
// itself is used, not the cell centre. Exact halves go to the even neighbour.
int PositionClass(int index, int count) {
  if (count <= 0) return 0;
  const int tenths = static_cast<int>(std::nearbyint(index * 10.0 / count));
  return std::clamp(5 - std::abs(5 - tenths), 0, 5);
}

double WeightOfClass(int r, int c, double rcr) {
  // A ceiling at or below the work plane (or a degenerate room) has no cavity: level 0.
  if (!(rcr > 0.0)) rcr = 0.0;
  const int g = rcr >= 8.0 ? 8 : static_cast<int>(rcr);
  const double low = kPositionWeights[g][r][c] / 100.0;
  const double high = kPositionWeights[g + 1][r][c] / 100.0;
  if (rcr > 9.0) return high;
  const double t = rcr - g;
  return low * (1.0 - t) + high * t;
}

}  // namespace

ExitanceCoefficients ComputeExitanceCoefficients(const ZonalQuantities& zq, double ceiling,
                                                 double walls, double floor) {
  const double rc = UsableReflectance(ceiling);
  const double rw = UsableReflectance(walls);
  const double rf = UsableReflectance(floor);
  // Fractions of the lamp lumens, as the method defines them: the coefficients are multiplied by
  // the lamp flux, and a fitting that emits less than its lamps reflects proportionally less.
  const double pd = zq.DownFraction * zq.LightOutputRatio;
  const double pu = zq.UpFraction * zq.LightOutputRatio;
  const double rcr = zq.RoomCavityRatio > 0.0 ? zq.RoomCavityRatio : 0.0;

  ExitanceCoefficients e;
  if (rcr == 0.0) {
    e.WEC = 0.0;
    e.CCEC = (pu + pd * rf) * rc / (1.0 - rc * rf);
    return e;
  }
  const double D = DirectRatio(zq);
  const double f = 0.026 + 0.503 * std::exp(-0.27 * rcr) + 0.47 * std::exp(-0.119 * rcr);
  const double f2 = 1.0 - f * f;
  const double c1 = rcr * f2 * (1.0 - rw) / (rcr * f * (1.0 - rw) + 2.5 * rw * f2);
  const double c2 = (1.0 + f) * (1.0 - rc) / (1.0 + f * rc);
  const double c3 = (1.0 + f) * (1.0 - rf) / (1.0 + f * rf);
  const double c0 = c1 + c2 + c3;

  e.WEC = (2.5 / rcr) * (rw * (1.0 - D) * pd / (1.0 - rw) *
                             (1.0 - 2.5 * rw * c1 * (c2 + c3) / (rcr * (1.0 - rw) * c0)) +
                         rw * rc * c1 * c2 * pu / ((1.0 - rw) * (1.0 - rc) * c0) +
                         rw * rf * c1 * c3 * D * pd / ((1.0 - rw) * (1.0 - rf) * c0));
  e.CCEC = 2.5 * rw * rc * c1 * c2 * (1.0 - D) * pd / (rcr * (1.0 - rw) * (1.0 - rc) * c0) +
           rc * pu / (1.0 - rc) * (1.0 - rc * c2 * (c1 + c3) / ((1.0 - rc) * c0)) +
           rc * rf * c2 * c3 * D * pd / ((1.0 - rc) * (1.0 - rf) * c0);
  return e;
}

double PositionWeight(int i, int j, int xCalcs, int yCalcs, double rcr) {
  return WeightOfClass(PositionClass(j, yCalcs), PositionClass(i, xCalcs), rcr);
}

Message InterReflectionLm57Message(int slot) {
  return Message::Warning(
      "Elevation Angles do not comply with IESNA LM-57.  No inter-reflections will be calculated "
      "for IES Type " +
      std::to_string(slot) + ".");
}

bool AddInterReflections(const ProjectModel& model, int slot, int xCalcs, int yCalcs, LuxGrid& grid,
                         std::vector<Message>& warnings, ProgressSink& progress, int baseline,
                         int span, int threads) {
  return AddInterReflections(model, slot, TypeCountOf(model, slot), xCalcs, yCalcs, grid, warnings,
                             progress, baseline, span, threads);
}

ReflectingRoom ReflectingRoomOf(const ProjectModel& model) {
  return {RoomGeometryOf(model), model.CeilingReflectance, model.WallsReflectance,
          model.FloorReflectance};
}

bool AddInterReflections(const ProjectModel& model, int slot, int luminaires, int xCalcs,
                         int yCalcs, LuxGrid& grid, std::vector<Message>& warnings,
                         ProgressSink& progress, int baseline, int span, int threads) {
  if (slot < 1 || slot > PhotometrySlots::kCount) return true;
  return AddInterReflections(ReflectingRoomOf(model), model.Slots[slot], slot, luminaires, xCalcs,
                             yCalcs, grid, warnings, progress, baseline, span, threads);
}

bool AddInterReflections(const ReflectingRoom& room, const SlotPhotometry& data, int slot,
                         int luminaires, int xCalcs, int yCalcs, LuxGrid& grid,
                         std::vector<Message>& warnings, ProgressSink& progress, int baseline,
                         int span, int threads) {
  assert(xCalcs >= 1 && xCalcs <= kMaxCalcPoints && yCalcs >= 1 && yCalcs <= kMaxCalcPoints);

  ZonalQuantities zq;
  ComputeRoomQuantities(room.Geometry, data, slot, luminaires, zq);
  if (zq.SlotLampFlux == 0.0) return true;
  if (!SlotIsUsable(data)) return true;
  if (!ComputeZonalFlux(data, zq)) {
    warnings.push_back(InterReflectionLm57Message(slot));
    return true;
  }
  // A room without floor area has nothing to spread the reflected flux over.
  if (!(zq.RoomArea > 0.0)) return true;
  const ExitanceCoefficients e = ComputeExitanceCoefficients(
      zq, room.CeilingReflectance, room.WallsReflectance, room.FloorReflectance);

  // The reflected illuminance depends on the point only through its two distance classes.
  double er[6][6];
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c)
      er[r][c] = (e.WEC + (e.CCEC - e.WEC) * WeightOfClass(r, c, zq.RoomCavityRatio)) *
                 zq.SlotLampFlux / zq.RoomArea;
  // Along a row the class changes only at tenths of the width: at most 11 runs of one value,
  // each a plain loop without a lookup per cell.
  struct Run {
    int begin, end, positionClass;
  };
  std::array<Run, 11> runs{};
  int runCount = 0;
  for (int i = 0; i < xCalcs; ++i) {
    const int c = PositionClass(i, xCalcs);
    if (runCount > 0 && runs[static_cast<size_t>(runCount - 1)].positionClass == c)
      ++runs[static_cast<size_t>(runCount - 1)].end;
    else if (runCount < static_cast<int>(runs.size()))  // the tenths rise monotonically: 11 at most
      runs[static_cast<size_t>(runCount++)] = {i, i + 1, c};
  }

  auto rowFn = [&](int j) {
    float* row = grid.Row(j);
    const double* rowEr = er[PositionClass(j, yCalcs)];
    for (int r = 0; r < runCount; ++r) {
      const Run& run = runs[static_cast<size_t>(r)];
      const double v = rowEr[run.positionClass];
      for (int i = run.begin; i < run.end; ++i) row[i] = static_cast<float>(row[i] + v);
    }
  };
  // One read and one write per cell: a full grid takes a fraction of a millisecond, less than
  // starting threads costs, and on several threads the rows only travel between the cores'
  // caches. Threads start to pay only far beyond the largest grid.
  constexpr int kCellsPerThread = 1 << 18;
  if (threads <= 0) threads = DefaultThreadCount();
  threads = std::clamp(xCalcs * yCalcs / kCellsPerThread, 1, threads);
  return ParallelRows(yCalcs, rowFn, progress, kInterReflectionStage, threads, baseline, span);
}

}  // namespace veltaro

#include "engine/indoor/WallDirectIlluminance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/CalcPoints.h"
#include "engine/core/ParallelRows.h"
#include "engine/indoor/InterReflectionStage.h"
#include "engine/photometry/PointEvaluator.h"

namespace veltaro {

namespace {

// One wall: where it lies and the way it faces, in the room's plan (y down the drawn plan).
struct Wall {
  bool alongX = true;  // runs along x at y = at, else along y at x = at
  double at = 0.0;
  double length = 0.0;
  double nx = 0.0;  // the normal into the room
  double ny = 0.0;
};

// The walls take a moment after the inter-reflections' gauge has run its course: they move it no
// further, but a cancel still stops them.
class CancelOnly final : public ProgressSink {
 public:
  explicit CancelOnly(const ProgressSink& progress) : progress_(progress) {}
  void Report(std::string_view, int) override {}
  bool Cancelled() const override { return progress_.Cancelled(); }

 private:
  const ProgressSink& progress_;
};

int CellsOver(double metres) {
  return std::clamp(static_cast<int>(std::ceil(metres / kWallCellSize)), 1, kMaxCalcPoints);
}

}  // namespace

bool ComputeWallDirectIlluminance(const IndoorGridInput& input, double roomWidth, double roomLength,
                                  std::array<double, 4>& walls, ProgressSink& progress,
                                  int threads) {
  const std::array<Wall, 4> sides = {{
      {true, 0.0, roomWidth, 0.0, 1.0},
      {true, roomLength, roomWidth, 0.0, -1.0},
      {false, 0.0, roomLength, 1.0, 0.0},
      {false, roomWidth, roomLength, -1.0, 0.0},
  }};
  const double bottom = input.WorkPlaneHeight;
  const double height = input.CeilingHeight - bottom;
  walls.fill(0.0);
  if (!(height > 0.0) || input.Slots == nullptr) return true;
  const int rows = CellsOver(height);
  std::array<int, 4> along{};
  for (size_t w = 0; w < sides.size(); ++w) along[w] = CellsOver(sides[w].length);

  // A row is one height on one wall; its sum is formed in the row's own order, so that the
  // averages do not depend on which thread took which row.
  std::vector<double> rowSums(4 * static_cast<size_t>(rows), 0.0);
  const auto rowFn = [&](int r) {
    const Wall& wall = sides[static_cast<size_t>(r / rows)];
    const int n = along[static_cast<size_t>(r / rows)];
    const double z = bottom + (r % rows + 0.5) * height / rows;
    const double step = wall.length / n;
    // The row kernels sweep points that share their offset toward the top of the plan: along a
    // wall at y = const they do as it is; along a wall at x = const the scene is turned a quarter
    // clockwise first (offsets (X, Y) become (Y, -X), the luminaire's orientation 90 degrees
    // more), which changes no intensity toward any point.
    const bool turned = !wall.alongX;
    // The normal into the room in the offsets' frame (y up the plan), turned with the scene.
    const double nx = turned ? -wall.ny : wall.nx;
    const double ny = turned ? -wall.nx : -wall.ny;
    double X[kMaxCalcPoints];
    double facingX[kMaxCalcPoints];
    double facingY[kMaxCalcPoints];
    double facingZ[kMaxCalcPoints];
    double light[kMaxCalcPoints];
    float part[kMaxCalcPoints];
    std::fill(facingX, facingX + n, nx);
    std::fill(facingY, facingY + n, ny);
    std::fill(facingZ, facingZ + n, 0.0);
    const FacingRow facing{facingX, facingY, facingZ};
    double sum = 0.0;
    for (const LuminairePlacement& p : input.Luminaires) {
      if (p.Slot < 1 || p.Slot > PhotometrySlots::kCount) continue;
      const SlotPhotometry& slot = (*input.Slots)[p.Slot];
      if (!SlotIsUsable(slot) || !(p.MountingHeight - z > 0.0)) continue;
      LuminairePlacement placed = p;
      if (turned) placed.Orientation = p.Orientation + 90.0f;
      const PointEvaluator e(slot, placed, PointEvaluator::Plane::Indoor, z, input.Options);
      const IndoorSplit split = SplitLuminaire(slot, p, input.CeilingHeight, bottom);
      // The offsets of the points run right and up the drawn plan, the room's y down it.
      double Y = 0.0;
      for (int i = 0; i < n; ++i) {
        const double s = (i + 0.5) * step;
        X[i] = turned ? p.y - s : s - p.x;
      }
      Y = turned ? p.x - wall.at : p.y - wall.at;
      // The part sources, as the grid places them: {-P, -Q}, {-P, Q}, {P, -Q}, {P, Q}; two
      // split across x take the first and the third, across y the first two.
      const double parts[4][2] = {{-split.dX, -split.dY},
                                  {-split.dX, split.dY},
                                  {split.dX, -split.dY},
                                  {split.dX, split.dY}};
      std::fill(light, light + n, 0.0);
      for (int k = 0; k < split.sources; ++k) {
        const double* d = parts[split.sources == 2 && split.dX != 0.0 ? 2 * k : k];
        const double shift = turned ? d[1] : d[0];
        const double rowY = turned ? Y - d[0] : Y + d[1];
        e.EvaluateRow(IlluminanceQuantity::Facing, X, n, shift, rowY, facing, part);
        for (int i = 0; i < n; ++i) light[i] += part[i];
      }
      for (int i = 0; i < n; ++i) sum += split.weight * light[i];
    }
    rowSums[static_cast<size_t>(r)] = sum;
  };
  const double perRow =
      static_cast<double>(input.Luminaires.size()) * *std::max_element(along.begin(), along.end());
  CancelOnly cancel(progress);
  if (!ParallelRows(4 * rows, rowFn, cancel, kInterReflectionStage, threads, 0, 100, perRow))
    return false;
  for (size_t w = 0; w < walls.size(); ++w) {
    double sum = 0.0;
    for (int r = 0; r < rows; ++r) sum += rowSums[w * static_cast<size_t>(rows) + r];
    walls[w] = sum / (static_cast<double>(rows) * along[w]);
  }
  return true;
}

}  // namespace veltaro

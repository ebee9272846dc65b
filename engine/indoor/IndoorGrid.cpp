#include "engine/indoor/IndoorGrid.h"
#include "engine/photometry/QuantityKernel.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/CalcPoints.h"
#include "engine/core/ParallelRows.h"
#include "engine/photometry/PointEvaluator.h"

namespace veltaro {

namespace {

// Everything about one luminaire that does not depend on the point.
struct PreparedLuminaire {
  PointEvaluator evaluator;
  double x = 0.0;
  double y = 0.0;
  IndoorSplit split;
};

// Room for one row of the grid, kept on the stack of the thread that computes it.
struct RowScratch {
  double X[LuxGrid::kSize];
  double facingX[LuxGrid::kSize];  // the surface normals of the row's points, in the offsets' frame
  double facingY[LuxGrid::kSize];
  double facingZ[LuxGrid::kSize];
  double sum[LuxGrid::kSize];
  float part[LuxGrid::kSize];
};

// Adds one luminaire to a row. Each part source is swept along the whole row; the sums of the
// part sources are formed in double, in the order the sources are listed, and rounded once into
// the cell, whose running total stays single precision.
void AddRow(const PreparedLuminaire& lum, IlluminanceQuantity quantity, const double* xs, double y,
            int xCalcs, float* row, RowScratch& scratch) {
  const PointEvaluator& e = lum.evaluator;
  const double Y = lum.y - y;
  const double P = lum.split.dX;
  const double Q = lum.split.dY;
  const double w = lum.split.weight;
  double* X = scratch.X;
  double* sum = scratch.sum;
  float* part = scratch.part;
  const FacingRow facing{scratch.facingX, scratch.facingY, scratch.facingZ};
  for (int i = 0; i < xCalcs; ++i) X[i] = xs[i] - lum.x;
  const auto first = [&](double shift, double Yp) {
    e.EvaluateRow(quantity, X, xCalcs, shift, Yp, facing, part);
    for (int i = 0; i < xCalcs; ++i) sum[i] = part[i];
  };
  const auto next = [&](double shift, double Yp) {
    e.EvaluateRow(quantity, X, xCalcs, shift, Yp, facing, part);
    for (int i = 0; i < xCalcs; ++i) sum[i] += part[i];
  };
  switch (lum.split.sources) {
    case 4:
      first(-P, Y - Q);
      next(-P, Y + Q);
      next(P, Y - Q);
      next(P, Y + Q);
      break;
    case 2:
      if (P != 0.0) {
        first(-P, Y);
        next(P, Y);
      } else {
        first(0.0, Y - Q);
        next(0.0, Y + Q);
      }
      break;
    default:
      e.EvaluateRow(quantity, X, xCalcs, 0.0, Y, facing, part);
      for (int i = 0; i < xCalcs; ++i) row[i] = static_cast<float>(row[i] + double{part[i]});
      return;
  }
  for (int i = 0; i < xCalcs; ++i) row[i] = static_cast<float>(row[i] + w * sum[i]);
}

}  // namespace

IndoorSplit SplitLuminaire(const SlotPhotometry& slot, const LuminairePlacement& lum,
                           double ceilingHeight, double workPlaneHeight) {
  const double d = 0.2 * (ceilingHeight - workPlaneHeight);
  const double L = slot.Length;
  const double W = slot.Width;
  // Indoor placements keep Tilt at 0; a tilt from a project file turns the offsets by its angle.
  const double a = L / 4.0;
  const double b = W / 4.0;
  const double tau = lum.Tilt * std::numbers::pi / 180.0;
  const double P = a * std::cos(tau) + b * std::sin(tau);
  const double Q = a * std::sin(tau) + b * std::cos(tau);

  IndoorSplit s;
  const bool longL = L > d;
  const bool longW = W > d;
  if (longL && longW) {
    s = {4, P, Q, 0.25};
  } else if (longW) {
    s = {2, P, 0.0, 0.5};
  } else if (longL) {
    s = {2, 0.0, Q, 0.5};
  }
  // A two-source split whose offset is 0 evaluates both halves at the same point.
  if (s.sources == 2 && s.dX == 0.0 && s.dY == 0.0) s = {1, 0.0, 0.0, 1.0};
  return s;
}

bool CalculateIndoorGrid(const IndoorGridInput& input, LuxGrid& grid, ProgressSink& progress,
                         int threads) {
  const IndoorGridArea& area = input.Area;
  assert(area.xCalcs >= 1 && area.xCalcs <= kMaxCalcPoints && area.yCalcs >= 1 &&
         area.yCalcs <= kMaxCalcPoints && input.Slots != nullptr &&
         input.Luminaires.size() <= static_cast<size_t>(PlacementList::kCapacity));
  const int xCalcs = area.xCalcs;
  const int yCalcs = area.yCalcs;
  const int count = static_cast<int>(input.Luminaires.size());

  const IlluminanceOptions& options = input.Options;
  // The points' plane: the work plane unless the quantity asks for another height.
  const CalculationQuantity& quantity = input.Quantity;
  const double workPlane = QuantityPlaneHeight(quantity, true, input.WorkPlaneHeight);
  const IlluminanceQuantity kernel = KernelQuantity(quantity.Kind);

  // Luminaires that cannot contribute (at or below the work plane, or with no usable photometry)
  // are left out: adding their zeros would not change a single cell.
  std::vector<PreparedLuminaire> prepared;
  prepared.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    const LuminairePlacement& p = input.Luminaires[static_cast<size_t>(k)];
    if (p.Slot < 1 || p.Slot > PhotometrySlots::kCount) continue;
    const SlotPhotometry& slot = (*input.Slots)[p.Slot];
    if (!SlotIsUsable(slot) || !(p.MountingHeight - workPlane > 0.0)) continue;
    PreparedLuminaire lum;
    lum.evaluator = PointEvaluator(slot, p, PointEvaluator::Plane::Indoor, workPlane, options);
    lum.x = p.x;
    lum.y = p.y;
    lum.split = SplitLuminaire(slot, p, input.CeilingHeight, workPlane);
    prepared.push_back(lum);
  }

  const double dx = area.Width / xCalcs;
  const double dy = area.Height / yCalcs;
  std::vector<double> xs(static_cast<size_t>(xCalcs));
  for (int i = 0; i < xCalcs; ++i) xs[static_cast<size_t>(i)] = 0.5 * dx + i * dx;
  // The row builds up on the thread's own stack and reaches the grid once, as outdoors.
  auto rowFn = [&](int j) {
    RowScratch scratch;
    float row[LuxGrid::kSize];
    std::fill(row, row + xCalcs, 0.0f);
    const double y = 0.5 * dy + j * dy;
    if (kernel != IlluminanceQuantity::Horizontal) {
      // The room's y grows down the drawn plan, the offsets' Y up it.
      for (int i = 0; i < xCalcs; ++i) {
        const auto n = FacingNormal(quantity, xs[static_cast<size_t>(i)], y, workPlane);
        scratch.facingX[i] = n[0];
        scratch.facingY[i] = -n[1];
        scratch.facingZ[i] = n[2];
      }
    }
    for (const PreparedLuminaire& lum : prepared)
      AddRow(lum, kernel, xs.data(), y, xCalcs, row, scratch);
    std::copy(row, row + xCalcs, grid.Row(j));
  };
  double sources = 0.0;
  for (const PreparedLuminaire& lum : prepared) sources += lum.split.sources;
  return ParallelRows(yCalcs, rowFn, progress, "Calculating Luxes", threads, 0, 100,
                      sources * xCalcs);
}

}  // namespace veltaro

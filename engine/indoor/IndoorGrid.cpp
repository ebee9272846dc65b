#include "indoor/IndoorGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/ParallelRows.h"
#include "photometry/PointIlluminance.h"

namespace veltaro {

namespace {

// Everything about one luminaire that does not depend on the point.
struct PreparedLuminaire {
  PointEvaluator evaluator;
  double x = 0.0;
  double y = 0.0;
  IndoorSplit split;
};

// The sums of the part sources are formed in double and rounded once into the cell, whose
// running total stays single precision.
void AddRow(const PreparedLuminaire& lum, double y, double dx, int xCalcs, float* row) {
  const PointEvaluator& e = lum.evaluator;
  const double Y = lum.y - y;
  const double P = lum.split.dX;
  const double Q = lum.split.dY;
  const double w = lum.split.Weight;
  switch (lum.split.Sources) {
    case 4:
      for (int i = 0; i < xCalcs; ++i) {
        const double X = 0.5 * dx + i * dx - lum.x;
        const double sum = static_cast<double>(e.Evaluate(X - P, Y - Q)) +
                           e.Evaluate(X - P, Y + Q) + e.Evaluate(X + P, Y - Q) +
                           e.Evaluate(X + P, Y + Q);
        row[i] = static_cast<float>(row[i] + w * sum);
      }
      break;
    case 2:
      if (P != 0.0) {
        for (int i = 0; i < xCalcs; ++i) {
          const double X = 0.5 * dx + i * dx - lum.x;
          const double sum = static_cast<double>(e.Evaluate(X - P, Y)) + e.Evaluate(X + P, Y);
          row[i] = static_cast<float>(row[i] + w * sum);
        }
      } else {
        for (int i = 0; i < xCalcs; ++i) {
          const double X = 0.5 * dx + i * dx - lum.x;
          const double sum = static_cast<double>(e.Evaluate(X, Y - Q)) + e.Evaluate(X, Y + Q);
          row[i] = static_cast<float>(row[i] + w * sum);
        }
      }
      break;
    default:
      for (int i = 0; i < xCalcs; ++i) {
        const double X = 0.5 * dx + i * dx - lum.x;
        row[i] = static_cast<float>(row[i] + static_cast<double>(e.Evaluate(X, Y)));
      }
      break;
  }
}

}  // namespace

bool SlotIsUsable(const IESFileData& slot) {
  const auto nv = static_cast<size_t>(std::max(slot.NumVertAngles, 0));
  const auto nh = static_cast<size_t>(std::max(slot.NumHorzAngles, 0));
  return slot.HasFile() && nv >= 1 && nh >= 1 && slot.VertAngles.size() >= nv &&
         slot.HorzAngles.size() >= nh && slot.Candela.size() >= nv * nh;
}

IndoorSplit SplitLuminaire(const IESFileData& slot, const LuminairePlacement& lum,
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
  if (s.Sources == 2 && s.dX == 0.0 && s.dY == 0.0) s = {1, 0.0, 0.0, 1.0};
  return s;
}

bool CalculateIndoorGrid(const ProjectModel& model, const PlacementList& list, int count,
                         const IndoorGridArea& area, LuxGrid& grid, ProgressSink& progress,
                         int threads) {
  const int xCalcs = std::clamp(area.xCalcs, 0, LuxGrid::kSize);
  const int yCalcs = std::clamp(area.yCalcs, 0, LuxGrid::kSize);
  count = std::clamp(count, 0, PlacementList::kCapacity);
  if (xCalcs == 0 || yCalcs == 0) return !progress.Cancelled();

  const IlluminanceOptions options{model.MaintainanceFactor, model.CIEOrient};
  const double workPlane = model.WorkPlaneHeight;

  // Luminaires that cannot contribute (at or below the work plane, or with no usable photometry)
  // are left out: adding their zeros would not change a single cell.
  std::vector<PreparedLuminaire> prepared;
  prepared.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    const LuminairePlacement& p = list[k];
    if (p.Type < 1 || p.Type > PhotometrySlots::kCount) continue;
    const IESFileData& slot = model.Slots[p.Type];
    if (!SlotIsUsable(slot) || !(p.MountingHeight - workPlane > 0.0)) continue;
    PreparedLuminaire lum;
    lum.evaluator = PointEvaluator(slot, p, PointEvaluator::Plane::Indoor, workPlane, options);
    lum.x = p.x;
    lum.y = p.y;
    lum.split = SplitLuminaire(slot, p, model.CeilingHeight, workPlane);
    prepared.push_back(lum);
  }

  const double dx = area.Width / xCalcs;
  const double dy = area.Height / yCalcs;
  auto rowFn = [&](int j) {
    float* row = grid.Row(j);
    std::fill(row, row + xCalcs, 0.0f);
    const double y = 0.5 * dy + j * dy;
    for (const PreparedLuminaire& lum : prepared) AddRow(lum, y, dx, xCalcs, row);
  };
  return ParallelRows(yCalcs, rowFn, progress, "Calculating Luxes", threads);
}

}  // namespace veltaro

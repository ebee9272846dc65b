#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/photometry/PointIlluminance.h"

namespace veltaro::testing {

// A Type C table built in code; `candela(v, h)` gives the intensity at vertical angle v and
// horizontal angle h in degrees.
inline SlotPhotometry MakeTypeC(const std::vector<float>& vert, const std::vector<float>& horz,
                                int symmetry, const std::function<double(double, double)>& candela,
                                float length = 0.0f, float width = 0.0f) {
  SlotPhotometry s;
  s.FileName = "fixture.ies";
  s.NumLamps = 1;
  s.LumensPerLamp = 1000.0f;
  s.UserLumens = 1000.0f;
  s.LumenScale = 1.0f;
  s.NumVertAngles = static_cast<int>(vert.size());
  s.NumHorzAngles = static_cast<int>(horz.size());
  s.VertAngles = vert;
  s.HorzAngles = horz;
  s.Symmetry = symmetry;
  s.Length = length;
  s.Width = width;
  s.IsMetres = true;
  for (float h : horz)
    for (float v : vert) s.Candela.push_back(static_cast<float>(candela(v, h)));
  return s;
}

inline std::vector<float> Steps(double first, double last, double step) {
  std::vector<float> a;
  const int n = static_cast<int>(std::lround((last - first) / step));
  for (int k = 0; k <= n; ++k) a.push_back(static_cast<float>(first + k * step));
  return a;
}

// A narrow, rotationally symmetric downlight: intensity falls steeply off nadir, so an offset
// of a few centimetres changes the illuminance near the luminaire clearly.
inline SlotPhotometry NarrowDownlight(float length = 0.0f, float width = 0.0f) {
  return MakeTypeC(
      Steps(0, 180, 5), {0.0f}, 1,
      [](double v, double) {
        return v < 90 ? 2000.0 * std::pow(std::cos(v * std::numbers::pi / 180.0), 6) : 0.0;
      },
      length, width);
}

// An asymmetric table over the full circle with some upward light, tabulated in 2.5 degree steps.
inline SlotPhotometry AsymmetricLuminaire(float length = 0.0f, float width = 0.0f) {
  return MakeTypeC(
      Steps(0, 180, 2.5), Steps(0, 360, 15), 0,
      [](double v, double h) {
        const double rad = std::numbers::pi / 180.0;
        const double down = v < 90 ? 800.0 * std::pow(std::cos(v * rad), 1.5) : 0.0;
        const double up = 60.0 * std::sin(v * rad * 0.5);
        const double hh = (h >= 360.0 ? 0.0 : h) * rad;
        return (down + up) * (1.0 + 0.3 * std::cos(hh) + 0.2 * std::sin(2.0 * hh));
      },
      length, width);
}

// A uniform point source of 1000 cd in every direction.
inline SlotPhotometry UniformSource() {
  return MakeTypeC(Steps(0, 180, 5), {0.0f}, 1, [](double, double) { return 1000.0; });
}

// Vertical angles in 10 degree steps: no zone centre is tabulated.
inline SlotPhotometry TenDegreeTable() {
  return MakeTypeC(Steps(0, 180, 10), {0.0f}, 1,
                   [](double v, double) { return v < 90 ? 1000.0 : 0.0; });
}

inline LuminairePlacement Lum(float x, float y, float height, std::uint8_t type,
                              float orientation = 0.0f) {
  LuminairePlacement p;
  p.x = x;
  p.y = y;
  p.MountingHeight = height;
  p.Orientation = orientation;
  p.Slot = type;
  return p;
}

inline void SetList(ProjectModel& model, CalcKind kind, const std::vector<LuminairePlacement>& l) {
  PlacementList& list = model.List(kind);
  for (size_t k = 0; k < l.size(); ++k) list[static_cast<int>(k)] = l[k];
  list.Count = static_cast<std::uint8_t>(l.size());
  if (kind == CalcKind::IndoorPointByPoint) {
    for (int t = 1; t <= 4; ++t) model.Counts[t] = 0;
    for (const auto& p : l)
      if (p.Slot >= 1 && p.Slot <= 4) ++model.Counts[p.Slot];
  }
}

// Records every report; cancels once `cancelAfter` reports have been made (never when < 0).
class RecordingProgress final : public ProgressSink {
 public:
  explicit RecordingProgress(int cancelAfter = -1) : cancelAfter_(cancelAfter) {}
  void Report(std::string_view stage, int percent) override {
    std::lock_guard lock(mutex_);
    reports.push_back({std::string(stage), percent});
    count_ = static_cast<int>(reports.size());
  }
  bool Cancelled() const override { return cancelAfter_ >= 0 && count_.load() >= cancelAfter_; }

  struct Entry {
    std::string stage;
    int percent;
  };
  std::vector<Entry> reports;

  std::vector<int> PercentsOf(const std::string& stage) const {
    std::vector<int> p;
    for (const auto& e : reports)
      if (e.stage == stage) p.push_back(e.percent);
    return p;
  }

 private:
  int cancelAfter_;
  std::atomic<int> count_{0};
  std::mutex mutex_;
};

// The direct grid the plain way over the first `rows` rows (all of them when negative): every
// point, every luminaire in list order, `point` at each part source of the engine's split (whose
// sources the split test checks against offsets worked out by hand), no precomputation.
template <class PointFn>
void LiteralIndoorRows(const ProjectModel& model, const PlacementList& list, int count,
                       const IndoorGridArea& area, int rows, LuxGrid& grid, PointFn&& point) {
  const double dx = area.Width / area.xCalcs;
  const double dy = area.Height / area.yCalcs;
  const int last = rows < 0 ? area.yCalcs : std::min(rows, area.yCalcs);
  for (int j = 0; j < last; ++j) {
    const double y = 0.5 * dy + j * dy;
    for (int i = 0; i < area.xCalcs; ++i) {
      const double x = 0.5 * dx + i * dx;
      float cell = 0.0f;
      for (int k = 0; k < count; ++k) {
        const LuminairePlacement& p = list[k];
        const SlotPhotometry& s = model.Slots[p.Slot];
        const IndoorSplit split = SplitLuminaire(s, p, model.CeilingHeight, model.WorkPlaneHeight);
        const double X = x - p.x;
        const double Y = p.y - y;
        auto E = [&](double a, double b) -> double { return point(s, p, a, b); };
        double c = 0.0;
        if (split.sources == 4)
          c = E(X - split.dX, Y - split.dY) + E(X - split.dX, Y + split.dY) +
              E(X + split.dX, Y - split.dY) + E(X + split.dX, Y + split.dY);
        else if (split.sources == 2)
          c = E(X - split.dX, Y - split.dY) + E(X + split.dX, Y + split.dY);
        else
          c = E(X, Y);
        cell = static_cast<float>(cell + split.weight * c);
      }
      grid.At(j, i) = cell;
    }
  }
}

// The same with the plain point formula of the engine, over the whole area.
inline void LiteralIndoorGrid(const ProjectModel& model, const PlacementList& list, int count,
                              const IndoorGridArea& area, LuxGrid& grid) {
  const IlluminanceOptions options{model.MaintainanceFactor, model.CIEOrient};
  LiteralIndoorRows(model, list, count, area, -1, grid,
                    [&](const SlotPhotometry& s, const LuminairePlacement& p, double X, double Y) {
                      return IndoorPointIlluminance(s, p, X, Y, model.WorkPlaneHeight, options);
                    });
}

// Largest relative difference over the used part of two grids (relative to the larger grid's
// maximum, so that near-zero cells do not dominate).
inline double MaxRelativeDifference(const LuxGrid& a, const LuxGrid& b, int xCalcs, int yCalcs) {
  double maxValue = 0.0, maxDiff = 0.0;
  for (int j = 0; j < yCalcs; ++j)
    for (int i = 0; i < xCalcs; ++i) {
      maxValue = std::max({maxValue, std::fabs(double(a.At(j, i))), std::fabs(double(b.At(j, i)))});
      maxDiff = std::max(maxDiff, std::fabs(double(a.At(j, i)) - b.At(j, i)));
    }
  return maxValue > 0.0 ? maxDiff / maxValue : maxDiff;
}

}  // namespace veltaro::testing

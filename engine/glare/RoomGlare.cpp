#include "engine/glare/RoomGlare.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/SurfaceIlluminances.h"
#include "engine/glare/UnifiedGlareRating.h"
#include "engine/photometry/LuminousOpening.h"
#include "engine/photometry/PointIlluminance.h"

namespace veltaro {

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

}  // namespace

std::vector<GlareObserver> DefaultGlareObservers(double roomWidth, double roomLength) {
  const double w = roomWidth;
  const double l = roomLength;
  return {
      {std::string(kWallNames[0]), w / 2.0, 0.0, kSeatedEyeHeight, 0.0, 1.0},
      {std::string(kWallNames[3]), w, l / 2.0, kSeatedEyeHeight, -1.0, 0.0},
      {std::string(kWallNames[1]), w / 2.0, l, kSeatedEyeHeight, 0.0, -1.0},
      {std::string(kWallNames[2]), 0.0, l / 2.0, kSeatedEyeHeight, 1.0, 0.0},
  };
}

std::vector<GlareObserver> PlacedGlareObservers(
    const std::vector<GlareObserverPlacement>& placements) {
  std::vector<GlareObserver> out;
  for (size_t k = 0; k < placements.size(); ++k) {
    const GlareObserverPlacement& p = placements[k];
    // Direction 0 looks toward the top of the plan, where y is smallest; it turns clockwise.
    const double theta = static_cast<double>(p.Direction) / kDeg;
    out.push_back({"Observer " + std::to_string(k + 1), p.x, p.y,
                   p.Standing ? kStandingEyeHeight : kSeatedEyeHeight, std::sin(theta),
                   -std::cos(theta)});
  }
  return out;
}

RoomGlare ComputeRoomGlare(const std::vector<GlareLuminaire>& luminaires, bool cieOrient,
                           const RoomExitances& room, const std::vector<GlareObserver>& observers,
                           const GuthPositionIndex& guth) {
  return ComputeRoomGlare(
      luminaires, cieOrient,
      [&room](const GlareObserver& obs) {
        return IndirectEyeIlluminance(room, obs.x, obs.y, obs.eyeHeight, obs.dirX, obs.dirY);
      },
      observers, guth);
}

RoomGlare ComputeRoomGlare(const std::vector<GlareLuminaire>& luminaires, bool cieOrient,
                           const std::function<double(const GlareObserver&)>& indirectAtEye,
                           const std::vector<GlareObserver>& observers,
                           const GuthPositionIndex& guth) {
  RoomGlare out;
  std::vector<LuminousOpening> openings;
  openings.reserve(luminaires.size());
  for (const GlareLuminaire& lum : luminaires) {
    if (lum.file == nullptr) {
      openings.emplace_back();
      continue;
    }
    openings.push_back(LuminousOpeningOf(*lum.file));
    if (!openings.back().HasArea()) {
      out.refused = "UGR cannot be calculated: the file gives no luminous area";
      return out;
    }
    if (lum.file->IsTypeB) {
      out.refused =
          "UGR cannot be calculated: the method needs Type C photometry, the file "
          "gives Type B";
      return out;
    }
  }
  for (const GlareObserver& obs : observers) {
    ObserverGlare g;
    g.observer = obs;
    g.backgroundLuminance = indirectAtEye(obs) / std::numbers::pi;
    double sum = 0.0;
    for (size_t k = 0; k < luminaires.size(); ++k) {
      const GlareLuminaire& lum = luminaires[k];
      if (lum.file == nullptr) continue;
      const GlareView view =
          ViewFromEye(obs.x, obs.y, obs.eyeHeight, obs.dirX, obs.dirY, lum.x, lum.y, lum.height);
      if (!(view.R > 0.0) || !(view.H > 0.0)) continue;
      // The eye's offsets from the luminaire as the indoor point formula takes them: X to the
      // right of the plan, Y toward its top (the plan's y grows downwards).
      const double X = obs.x - lum.x;
      const double Y = lum.y - obs.y;
      const double gamma = std::atan2(std::hypot(X, Y), view.H) * kDeg;
      double C = 0.0;
      if (lum.file->Symmetry != 1) {
        C = PlanDirection(X, Y) + lum.orientation;
        if (!cieOrient) C -= 90.0;
      }
      const double intensity = TypeCIntensity(*lum.file, gamma, C) * lum.scale;
      sum += GlareTermAt(guth, view, intensity, openings[k].ProjectedArea(gamma, C));
    }
    g.ugr = UnifiedGlareRating(g.backgroundLuminance, sum);
    if (g.ugr) out.max = out.max ? std::max(*out.max, *g.ugr) : *g.ugr;
    out.observers.push_back(std::move(g));
  }
  return out;
}

}  // namespace veltaro

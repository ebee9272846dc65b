#pragma once

#include <functional>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GlareObserverPlacement.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/glare/EyeIlluminance.h"
#include "engine/glare/GuthPositionIndex.h"

namespace veltaro {

// Eye heights above the floor, metres.
inline constexpr double kSeatedEyeHeight = 1.2;
inline constexpr double kStandingEyeHeight = 1.7;

// An observer of a room: where the eye is on the plan (x along the room's width, y along its
// length, y growing down the drawn plan), how high, and the horizontal direction it looks in, on
// the same plan.
struct GlareObserver {
  std::string name;
  double x = 0.0;
  double y = 0.0;
  double eyeHeight = kSeatedEyeHeight;
  double dirX = 0.0;
  double dirY = 1.0;
};

// The observers every room gets: seated at the middle of each wall, looking straight across the
// room.
std::vector<GlareObserver> DefaultGlareObservers(double roomWidth, double roomLength);

// The observers the user placed, named "Observer 1", "Observer 2", ... in their order, the eye at
// the standing or the seated height, looking the way their Direction says.
std::vector<GlareObserver> PlacedGlareObservers(
    const std::vector<GlareObserverPlacement>& placements);

// A placed luminaire as the glare rating sees it: its file (intensities times `scale`), the centre
// of its opening on the plan and its height above the floor, and its Orientation.
struct GlareLuminaire {
  const SlotPhotometry* file = nullptr;
  double scale = 1.0;
  double x = 0.0;
  double y = 0.0;
  double height = 0.0;
  double orientation = 0.0;
};

struct ObserverGlare {
  GlareObserver observer;
  double backgroundLuminance = 0.0;  // cd/m^2
  std::optional<double> ugr;         // none: no luminaire in view
};

struct RoomGlare {
  std::vector<ObserverGlare> observers;
  std::optional<double> max;  // the largest of the observers' values
  // Why there is no value at all ("UGR cannot be calculated: ..."), empty when there are values.
  std::string refused;
};

// The UGR of each observer: the luminaires above the eye and in the position index table count,
// Lb is the indirect illuminance at the eye from `room` over pi. Intensities follow the point
// formula's conventions (Orientation, CIEOrient). A luminaire whose file gives no luminous area
// refuses the whole rating, since its glare cannot be counted; a Type B file likewise.
RoomGlare ComputeRoomGlare(const std::vector<GlareLuminaire>& luminaires, bool cieOrient,
                           const RoomExitances& room, const std::vector<GlareObserver>& observers,
                           const GuthPositionIndex& guth);
// The same with the indirect illuminance at each observer's eye (lux, on the vertical facing its
// view) from `indirectAtEye`: for an inter-reflection model that gives it at any eye, as the
// radiosity does.
RoomGlare ComputeRoomGlare(const std::vector<GlareLuminaire>& luminaires, bool cieOrient,
                           const std::function<double(const GlareObserver&)>& indirectAtEye,
                           const std::vector<GlareObserver>& observers,
                           const GuthPositionIndex& guth);

}  // namespace veltaro

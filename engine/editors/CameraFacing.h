#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/CalculationQuantity.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/MetreFrame.h"

namespace veltaro {

// What the plan of a placement editor places for its kind's quantity: the camera that every
// point of a camera-facing grid faces, or the direction a vertical or semi-cylindrical grid (or
// the first plane of the four-way mean) faces; nothing for the quantities without a facing.
enum class FacingTool { None, Camera, Azimuth };
FacingTool FacingToolOf(CalculatedQuantity kind);

// What the status bar says while the tool takes the presses on the plan.
inline constexpr std::string_view kClickToPlaceCamera = "Click on diagram to place the camera.";
inline constexpr std::string_view kDragToSetFacing = "Drag on diagram the way the grid faces.";
std::string_view FacingPrompt(FacingTool tool);

// The plan point, in metres, at the centre of pixel (px, py) of a frame: the inverse of the
// frame's ToPixelX and ToPixelY.
struct PlanPoint {
  double x = 0.0;
  double y = 0.0;
};
PlanPoint PlanPointAt(const MetreFrame& frame, int px, int py);

// The facing a drag on the plan sets, from `from` toward `to` (plan metres): degrees from 0 up
// to 360, 0 toward +x and 90 toward +y (counter-clockwise seen from above), on whole degrees, or
// on steps of 15 degrees with `coarse` (Shift, as it keeps a dragged luminaire to one axis); none
// while the drag has no length.
std::optional<double> AzimuthOfDrag(PlanPoint from, PlanPoint to, bool coarse);

// The quantity with its camera at plan `at`, landing on the grid of `snapStep` metres as a
// dragged luminaire does (0: no grid). The camera keeps the height it has; one still at the
// ground, as a quantity that never had a camera is, stands at `defaultHeight`.
CalculationQuantity CameraPlacedAt(const CalculationQuantity& q, PlanPoint at, float snapStep,
                                   double defaultHeight);

// The quantity facing `azimuthDeg`.
CalculationQuantity FacingSetTo(const CalculationQuantity& q, double azimuthDeg);

// How a press and drag on the plan places the camera or sets the facing.
struct FacingRules {
  float snapStep = 0.0f;  // the grid the camera lands on, as dragged luminaires do
  // Shift: facings on steps of 15 degrees, and the camera along one axis from the press (the
  // one the pointer has moved further along), as a dragged luminaire keeps to one.
  bool shift = false;
  double defaultHeight = 0.0;  // where a camera placed for the first time stands
};

// The quantity that a press at `from` dragged to `to` makes of `start`: the camera follows the
// pointer (the press alone places it); the facing points from the press toward the pointer and
// stays as it was until the drag has a length.
CalculationQuantity FacingDraggedTo(const CalculationQuantity& start, PlanPoint from, PlanPoint to,
                                    const FacingRules& rules);

// The facing as the plan draws it: an arrow of `length` pixels from `tail` in the azimuth's
// direction on the frame (whose y may run up or down the screen), its two barbs running to `head`.
struct FacingArrow {
  Point tail;
  Point head;
  std::array<Point, 2> barbs;
};
FacingArrow FacingArrowOf(const MetreFrame& frame, Point tail, double azimuthDeg, int length);

// Draws what the tool of the quantity places: the camera as a small box with a lens at its
// place, or the facing as an arrow from the plan point `centre`; nothing for the others.
void DrawFacing(Canvas& canvas, const MetreFrame& frame, const CalculationQuantity& q,
                PlanPoint centre);

}  // namespace veltaro

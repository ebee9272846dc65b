#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/LuminairePlacement.h"
#include "engine/editors/AimingFormulas.h"

namespace veltaro {

inline constexpr std::string_view kClickToAddLuminaire = "Click on diagram to add luminaire.";
inline constexpr std::string_view kClickTopViewToAdd =
    "Click on Top View diagram area to add luminaire.";
inline constexpr std::string_view kSelectAimingPoint =
    "Select aiming point.  Right-click to cancel.";
inline constexpr std::string_view kSelectAnIesFile = "Select an IES File";

enum class PlanButton { Left, Right, Other };

// A mouse press on an editor's plan.
struct PlanPress {
  PlanButton button = PlanButton::Left;
  float x = 0.0f;  // the pressed point in plan metres
  float y = 0.0f;
  bool mayStart = true;  // a new placement may begin here (the building's top view only)
};

enum class PressEffect {
  None,       // nothing changes; the plan is redrawn
  Refused,    // the list holds its 100 placements: the beep, and nothing is redrawn
  Cancelled,  // the aiming in progress was given up
  Started,    // the position is fixed; the aiming point is awaited
  Placed,     // placement `number` was appended, aimed
  Reaimed,    // placement `number` has its new orientation (and tilt)
};

struct PressOutcome {
  PressEffect effect = PressEffect::None;
  int number = 0;  // 1-based
};

// Placing with two clicks, the first fixing a luminaire's position and the second the point it
// is aimed at, and re-aiming a placed one; works on the editor's list in place.
//
// At 100 placements a press that would begin a new placement is refused; an aiming already in
// progress can still be completed or cancelled, so that a full list can be re-aimed.
class AimedPlacing {
 public:
  AimedPlacing(PlacementList& list, AimingRules rules, float defaultHeight = 0.0f);

  // The slot a new placement gets; 0 when none is selected, and then nothing is placed.
  int selectedSlot = 0;
  // The mounting height of new placements (Ground rules: also the height a new tilt is measured
  // over).
  float defaultHeight = 0.0f;
  // Wall rules: the height every tilt is measured over.
  float wallHeight = 0.0f;

  bool Aiming() const { return aiming_; }
  int Reaimed() const { return reaimed_; }  // 0 while a new placement is aimed
  bool Tiltable() const { return tiltable_; }
  // Where the aiming line starts, in plan metres.
  float OriginX() const { return x0_; }
  float OriginY() const { return y0_; }

  // `selectedTiltable`: whether the selected slot's photometry can be tilted (Type B).
  PressOutcome Press(const PlanPress& press, bool selectedTiltable);
  // Begins re-aiming placement `number` from (x0, y0), its position as drawn.
  void StartReaim(int number, float x0, float y0, bool tiltable);
  // Gives up the aiming in progress; false when there was none.
  bool Cancel();

  // What completing the aiming at (ax, ay) would set: the orientation, and the tilt when the
  // luminaire can tilt.
  float OrientationTo(float ax, float ay) const;
  std::optional<float> TiltTo(float ax, float ay) const;

  // The status line's prompt. `idle` is the editor's prompt for the first click.
  std::string_view Prompt(std::string_view idle) const {
    return aiming_ ? kSelectAimingPoint : idle;
  }

 private:
  float TiltHeight() const;

  PlacementList& list_;
  AimingRules rules_;
  bool aiming_ = false;
  int reaimed_ = 0;
  bool tiltable_ = false;
  float x0_ = 0.0f;
  float y0_ = 0.0f;
};

// The status bar's read-outs: "x = 1.50", "O = 45.0°", "T = 26.6°".
std::string CoordinateReadout(std::string_view name, float value);
std::string AngleReadout(std::string_view name, float degrees);

// Every placement takes the running default mounting height: its own when it has one (above 0 on
// the ground, 0 or more at a wall), otherwise the one before it, starting from `start`. Returns
// the default that new placements then get.
float AdoptDefaultHeights(PlacementList& list, AimingRules rules, float start);

}  // namespace veltaro

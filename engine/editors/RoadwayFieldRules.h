#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// The edit fields of the roadway dialog, in the order of its side panel.
enum class RoadwayField {
  Lumens,
  MountHeight,
  ArmLength,
  Tilt,
  Spacing,
  LaneWidth,
  RoadLength,
  Distance,
};
inline constexpr int kRoadwayFieldCount = 8;

inline constexpr std::string_view kMountingHeightNotAboveGround =
    "Mounting Height must be above ground!";
inline constexpr std::string_view kRoadwayTiltOutOfRange =
    "Tilt must be between -90\u00b0 and 90\u00b0";

// What one change of a field's text does.
struct RoadwayFieldChange {
  bool remember = false;           // the text becomes the one a refused change puts back
  bool taken = false;              // its value went into the road settings
  bool restore = false;            // the remembered text goes back
  bool redraw = false;             // the road plan has changed
  std::optional<Message> message;  // shown before the remembered text goes back
};

// A field's filter, run on every change of its text. An empty text, and a sign or point without
// digits (a number still being typed), are left as they are; a text that is no decimal number,
// or one beyond single precision, is put back. Otherwise the field's rule decides: the mounting
// height must be above 0 and the tilt from -90 to 90 (each refused with its message), though a
// height of 0 waits, as "0" is how "0.5" begins (OK refuses it if it stays); a spacing of 0 is
// remembered but not taken. A value taken goes into `road` at once. The lumens box only filters
// its text; its value is taken at OK.
RoadwayFieldChange ApplyRoadwayFieldText(RoadwaySettings& road, RoadwayField field,
                                         std::string_view text);

// The setting a field edits; null for the lumens box, whose value belongs to the photometry slot.
float* RoadwaySettingOf(RoadwaySettings& road, RoadwayField field);

// The text a field shows for the settings when the dialog opens: three figures, the tilt in the
// short form. Empty for the lumens box.
std::string RoadwayFieldText(const RoadwaySettings& road, RoadwayField field);

}  // namespace veltaro

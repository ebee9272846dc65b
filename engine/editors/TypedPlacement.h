#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/LuminairePlacement.h"
#include "engine/editors/AimingFormulas.h"
#include "engine/editors/PlacementCellEdit.h"

namespace veltaro {

inline constexpr std::string_view kSelectATypeFirst =
    "Please select the type of the luminaire first.";

// A placement typed into the editors' entry row (its x and y) instead of clicked on the plan.
struct TypedPlacement {
  enum class Outcome {
    Wait,     // a cell is empty or still being typed ("-", "."): nothing happens yet
    Refused,  // `message` says why (none for the full list, which only beeps); `cell` is the
              // entry cell to fix: 0 for x, 1 for y, -1 for neither
    Placed,   // `placement` is to be appended
  };
  Outcome outcome = Outcome::Wait;
  LuminairePlacement placement;
  std::string message;
  int cell = -1;
};

// Indoors: the cells follow the rules of the table's x and y (a position beyond a wall is taken
// to the wall); the luminaire hangs at the ceiling, unturned, as a click would place it.
// `type` 0 means no type is selected.
TypedPlacement TypedIndoorPlacement(std::string_view xText, std::string_view yText,
                                    const PlacementCellLimits& limits, std::uint8_t type,
                                    int count);

// Outdoors and at a wall: any position, at the editor's default mounting height, pointing
// straight along its rules' zero (orientation and tilt 0) until aimed. `slot` 0 means none.
TypedPlacement TypedAimedPlacement(std::string_view xText, std::string_view yText,
                                   AimingRules rules, float defaultHeight, std::uint8_t slot,
                                   int count);

}  // namespace veltaro

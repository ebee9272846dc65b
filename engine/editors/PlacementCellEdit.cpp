#include "engine/editors/PlacementCellEdit.h"

#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace {

PlacementCellEdit Clamped(double value, std::string text) {
  PlacementCellEdit e;
  e.action = PlacementCellEdit::Action::Accept;
  e.value = value;
  e.rewrite = std::move(text);
  return e;
}

}  // namespace

PlacementCellEdit EvaluatePlacementCellEdit(PlacementCell cell, std::string_view text,
                                            const PlacementCellLimits& limits) {
  PlacementCellEdit e;
  if (text.empty() || text == "-" || text == "+") return e;
  if (!IsNumericText(text)) {
    e.action = PlacementCellEdit::Action::Restore;
    e.message = "Real numbers, please!";
    return e;
  }
  const auto parsed = ParseDecimalText(text);
  if (!parsed) return e;  // "." or "-.": the digits are still to come
  const double v = *parsed;

  switch (cell) {
    case PlacementCell::X:
    case PlacementCell::Y:
    case PlacementCell::Height: {
      const double upper = cell == PlacementCell::X   ? limits.roomWidth
                           : cell == PlacementCell::Y ? limits.roomLength
                                                      : limits.ceilingHeight;
      if (v < 0.0) return Clamped(0.0, "0.00");
      if (v > upper) return Clamped(upper, FormatThreeFigures(upper));
      break;
    }
    case PlacementCell::Rotation:
      if (v < -180.0) return Clamped(-180.0, "-180");
      if (v > 180.0) return Clamped(180.0, "180");
      break;
  }
  e.action = PlacementCellEdit::Action::Accept;
  e.value = v;
  return e;
}

}  // namespace veltaro

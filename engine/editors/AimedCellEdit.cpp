#include "engine/editors/AimedCellEdit.h"

#include <string>

#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace {

PlacementCellEdit Restore(std::string_view message = {}) {
  PlacementCellEdit e;
  e.action = PlacementCellEdit::Action::Restore;
  e.message = std::string(message);
  return e;
}

}  // namespace

PlacementCellEdit EvaluateAimedCellEdit(AimedCell cell, std::string_view text, AimingRules rules,
                                        bool finished) {
  PlacementCellEdit e;
  if (cell == AimedCell::Tilt && text == kNotApplicable) return e;
  // A cell left empty or with a lone sign shows its value again.
  if (text.empty() || text == "-" || text == "+") return finished ? Restore() : e;
  const bool position = cell == AimedCell::X || cell == AimedCell::Y;
  if (!IsNumericText(text)) return Restore(position ? kRealNumbersPlease : std::string_view());
  const auto parsed = ParseDecimalText(text);
  if (!parsed) return finished ? Restore(position ? kRealNumbersPlease : std::string_view()) : e;
  const double v = *parsed;
  switch (cell) {
    case AimedCell::X:
    case AimedCell::Y:
      break;
    case AimedCell::Height:
      if (rules == AimingRules::Wall ? v < 0.0 : !(v > 0.0)) {
        if (!finished && v == 0.0 && text.front() != '-') return e;
        return Restore(kHeightNotAboveGround);
      }
      break;
    case AimedCell::Orientation:
      if (v < -180.0 || v > 180.0) return Restore(kOrientationOutOfRange);
      break;
    case AimedCell::Tilt:
      if (v < 0.0 || v > 90.0) return Restore(kTiltOutOfRange);
      break;
  }
  e.action = PlacementCellEdit::Action::Accept;
  e.value = v;
  return e;
}

}  // namespace veltaro

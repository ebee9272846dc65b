#pragma once

#include <string>
#include <string_view>

namespace veltaro {

// The editable cells of a placement row in the indoor editor.
enum class PlacementCell { X, Y, Height, Rotation };

struct PlacementCellLimits {
  double roomWidth = 0.0;
  double roomLength = 0.0;
  double ceilingHeight = 0.0;
};

// What the editor does with a cell's new text.
struct PlacementCellEdit {
  enum class Action {
    Ignore,   // empty, or a number still being typed ("-", "+", "."): nothing happens
    Accept,   // store `value`; when `rewrite` is not empty the cell shows that text instead
    Restore,  // the stored value stays: the cell shows it again, then `message` when there is one
  };
  Action action = Action::Ignore;
  double value = 0.0;
  std::string rewrite;
  std::string message;
};

// Out-of-range values are brought to the nearest bound by rewriting the text: x to 0 ..
// roomWidth, y to 0 .. roomLength, the mounting height to 0 .. ceilingHeight and the orientation to
// -180 .. 180. The bound itself is stored, so a bound that its display text rounds past is kept.
PlacementCellEdit EvaluatePlacementCellEdit(PlacementCell cell, std::string_view text,
                                            const PlacementCellLimits& limits);

}  // namespace veltaro

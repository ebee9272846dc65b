#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/CalculationQuantity.h"
#include "engine/core/LuminairePlacement.h"

namespace veltaro {

// Whether two lists hold the same placements, bit for bit: a -0 is not a 0, so that undoing
// gives back exactly what was there. Entries beyond Count do not count.
bool IdenticalPlacements(const PlacementList& a, const PlacementList& b);

// Whether two quantities are the same bit for bit, as IdenticalPlacements holds placements.
bool IdenticalQuantities(const CalculationQuantity& a, const CalculationQuantity& b);

// The undo and redo of an editor: the states of its placement list, from the one it opened
// with, with the state now among them. A whole list is small (100 placements), so a state is
// kept rather than the change that led to it: undoing can never drift from what was there.
// A state also holds the quantity of the editor's kind, whose camera and facing the plan places:
// one history, so that undo takes back the last change whichever of the two it was.
class PlacementHistory {
 public:
  explicit PlacementHistory(const PlacementList& opened, const CalculationQuantity& quantity = {});

  // The list after a change. Nothing is recorded when it is the same as the state now. A change
  // with the same non-zero `mergeKey` as the one recorded last replaces it instead of adding a
  // step, so that typing "12.5" into one cell is a single step; an undo ends the merging. The
  // states that could be redone are gone. True when a step was recorded or replaced.
  bool Record(const PlacementList& now, int mergeKey = 0);
  // The same with the quantity as it is now (the form above keeps the quantity of the state now).
  bool Record(const PlacementList& now, const CalculationQuantity& quantity, int mergeKey = 0);

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < states_.size(); }

  // Puts the state before (or after) the one now into `list`; false, and `list` is left alone,
  // when there is none.
  bool Undo(PlacementList& list);
  bool Redo(PlacementList& list);
  // The same, putting the state's quantity into `quantity` as well.
  bool Undo(PlacementList& list, CalculationQuantity& quantity);
  bool Redo(PlacementList& list, CalculationQuantity& quantity);

  const PlacementList& Opened() const { return states_.front().list; }
  const PlacementList& Current() const { return states_[current_].list; }
  const CalculationQuantity& CurrentQuantity() const { return states_[current_].quantity; }

 private:
  struct State {
    PlacementList list;
    CalculationQuantity quantity;
  };
  std::vector<State> states_;
  std::size_t current_ = 0;
  int lastKey_ = 0;
};

}  // namespace veltaro

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CodedValues.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

// Asks which of the listed courts (or fields) to calculate and returns the chosen item's index.
// The first item is the preselected one: an empty chooser, or an index outside the list, means it.
using CourtChooser = std::function<int(const std::vector<std::string>& items)>;

// The "Which Court?" items for `courts` courts; item k names the k-th court from the top, that is
// court courts - 1 - k counted from the bottom.
std::vector<std::string> WhichCourtItems(int courts);

// The choice offered for the football field with running track.
std::vector<std::string> FootballTrackAreaItems();

// The court boundary area of the sport: the rectangle of one court, pitch or the running track's
// bounding box. `choose` is asked only when there is a choice (two or more courts, or the football
// field with running track). A court count of 0 asks nothing and gives the first court.
OutdoorArea SetCourtBoundaryArea(SportsType sportsType, int courts, const CourtChooser& choose);

}  // namespace veltaro

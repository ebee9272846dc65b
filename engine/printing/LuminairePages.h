#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/LuminairePlacement.h"
#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/LuminaireDataSheet.h"
#include "engine/printing/PageOutput.h"

namespace veltaro {

// The photometry slots the placements use, in the order they first appear, those with a file
// only.
std::vector<int> SlotsUsedBy(const ProjectModel& model, const PlacementList& placements);

// "Luminaire Data - VX-R5.IES": the title of a type's data sheet page.
std::string LuminairePageTitle(const SlotPhotometry& slot);

// Whether the placements' tilt turns a luminaire of this file in the kind's calculation: a Type
// B beam on every horizontal outdoor area and the road, a Type C luminaire on the road. At the
// wall tilt counts from vertically upwards in a frame of its own, and indoors there is none.
bool TiltTurns(CalcKind kind, const SlotPhotometry& slot);

// The upward light ratio at every tilt the placements mount `slot`'s file at (any type of the
// same file), ascending; empty where tilt does not turn it in the kind's calculation.
std::vector<DataSheetOptions::MountedUplight> MountedUplightOf(const ProjectModel& model,
                                                               CalcKind kind,
                                                               const PlacementList& placements,
                                                               int slot);

// The report's data sheet page of every luminaire type the placements use whose file `printed`
// does not hold yet (two types of one file share a page), each a job of its own, with the upward
// light ratio at every tilt the kind's placements of it are mounted at where tilt turns it; the
// titles of the jobs that went out are added to `jobs` and the files to `printed`. Stops at the
// first page that does not go out.
Status PrintLuminairePages(const ProjectModel& model, CalcKind kind,
                           const PlacementList& placements, PageOutput& output,
                           std::set<std::string>& printed, std::vector<std::string>& jobs);

}  // namespace veltaro

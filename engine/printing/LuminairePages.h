#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/LuminairePlacement.h"
#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/printing/PageOutput.h"

namespace veltaro {

// The photometry slots the placements use, in the order they first appear, those with a file
// only.
std::vector<int> SlotsUsedBy(const ProjectModel& model, const PlacementList& placements);

// "Luminaire Data - VX-R5.IES": the title of a type's data sheet page.
std::string LuminairePageTitle(const IESFileData& slot);

// The report's data sheet page of every luminaire type the placements use whose file `printed`
// does not hold yet (two types of one file share a page), each a job of its own; the titles of
// the jobs that went out are added to `jobs` and the files to `printed`. Stops at the first page
// that does not go out.
Status PrintLuminairePages(const ProjectModel& model, const PlacementList& placements,
                           PageOutput& output, std::set<std::string>& printed,
                           std::vector<std::string>& jobs);

}  // namespace veltaro

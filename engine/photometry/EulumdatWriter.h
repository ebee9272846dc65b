#pragma once

#include <string>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// A slot of Type C photometry as the text of a EULUMDAT file (CR LF line ends), its symmetry kept:
// one plane as Isym 1, C0 to C90 as Isym 4, C0 to C180 as Isym 2, C90 to C270 as Isym 3 (stored
// from C270 through C0 to C90; a half whose planes the format cannot index that way is written
// in full as Isym 0), a full circle as Isym 0. The intensities in cd/klm of one lamp set of the
// slot's lamps and flux (absolute photometry: -1 lamps and the luminaire's flux), conversion
// factor 1. A EULUMDAT slot keeps its header; an IES slot gives its keywords ([MANUFAC] the
// company, [TEST] the report number, [LUMINAIRE] the name, [LUMCAT] the number, [ISSUEDATE] the
// date, [LAMP] the lamp type), its luminous opening, and the light output ratio and downward flux
// fraction its table gives; no direct ratios (zeros). `fileName` is written as the file's own name.
// Refused: Type A and Type B photometry, which has no C-planes, and tables the format cannot
// hold (vertical angles beyond 0 to 180, a full circle that does not start at 0).
// What the format could not keep is said in `notes` when given (a C360 plane that differs from
// C0, which EULUMDAT closes the circle with).
Result<std::string> WriteEulumdatText(const SlotPhotometry& slot, const std::string& fileName,
                                      std::vector<std::string>* notes = nullptr);

}  // namespace veltaro

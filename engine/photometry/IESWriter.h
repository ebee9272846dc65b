#pragma once

#include <string>

#include "engine/core/Message.h"
#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// A slot as the text of an LM-63-2002 IES file (CR LF line ends): the completed table as the
// slot holds it, so that the symmetry stays what it is; the intensities in candela with a
// multiplier of 1, in metres; lumens per lamp -1 for absolute photometry. The keywords come
// from a EULUMDAT header ([TEST] the report number, [MANUFAC] the company, [LUMCAT] the luminaire
// number, [LUMINAIRE] its name, [ISSUEDATE] the date and user, [LAMP] the first lamp set's type)
// or from the keyword lines of an IES file. Numbers are written with the figures a
// single-precision table holds (ShortestFloatText).
Result<std::string> WriteIESText(const SlotPhotometry& slot);

}  // namespace veltaro

#pragma once

#include <string>

#include "engine/core/Message.h"
#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// Reads a EULUMDAT (.ldt) file into `slot` so that every calculation uses it as it uses an IES
// file of the same symmetry: Type C, the gamma angles as vertical angles, the stored C-planes as
// horizontal angles completed as the IES tables are (one plane; C0 to C180; C90 to C270, mirrored
// from the planes C270 to C90 that the file stores; C0 to C90; all planes closed at 360), the
// intensities in candela for the first lamp set. NumLamps and LumensPerLamp come from the first
// lamp set (absolute photometry: one "lamp" of the luminaire's flux); UserLumens is set to the
// lumens per lamp and LumenScale left to the caller, as by the IES reader. The header goes into
// slot.Eulumdat, and slot.Warning says when the stated light output ratio disagrees with the
// table by more than 2 %. On failure the message names the file and the reason, and the slot
// holds no file.
Status ReadEulumdatFile(SlotPhotometry& slot, const std::string& path);

// The same over text already in memory; `name` goes into FileName and the messages.
Status ReadEulumdatText(SlotPhotometry& slot, const std::string& text, const std::string& name);

}  // namespace veltaro

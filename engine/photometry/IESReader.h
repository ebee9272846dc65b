#pragma once

#include <string>

#include "engine/core/Message.h"
#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// Reads `path` into `slot`: the fast line-layout reader first, the character-by-character reader
// when that fails, then the completion of the tables (symmetry code, 360 degree extension, Type B
// mirroring). Sets FileName to `path` and UserLumens to the file's lumens per lamp; LumenScale is
// left to the caller. On failure returns the message to show (an empty text for the silent
// failures) and leaves the slot without a file: "Bad IES File" for a file that cannot be read as
// photometry, "Bad IES File: <reason>" where the reader can say what is wrong (a negative
// intensity or candela multiplier, a word among the numbers).
Status ReadIESFile(SlotPhotometry& slot, const std::string& path);

// The same over text already in memory (for tests and fuzzing); `name` goes into FileName.
Status ReadIESText(SlotPhotometry& slot, const std::string& text, const std::string& name);

// The same as ReadIESFile and ReadIESText, but every intensity is kept as the file prints it
// (times the multiplier) where the fast reader would round it to whole candelas: for conversions,
// which must not lose figures that the calculations do without.
Status ReadIESFileAsPrinted(SlotPhotometry& slot, const std::string& path);
Status ReadIESTextAsPrinted(SlotPhotometry& slot, const std::string& text, const std::string& name);

// Recomputes the symmetry code and completes the tables of a slot whose angles and intensities
// are filled in; exposed for tests that build tables directly.
Status CompleteIESTables(SlotPhotometry& slot);

}  // namespace veltaro

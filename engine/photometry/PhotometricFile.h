#pragma once

#include <string>
#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// A calculation whose one luminaire type has no photometric file yet.
inline constexpr std::string_view kLoadAnIesFile = "Please load an IES File.";

// Reads a photometric file into a slot by the reader its content calls for, an IES file or a
// EULUMDAT file whatever its name (see DetectPhotometricFormat): the one entry point of every
// front end, the project reader and the editors alike. What the slot holds afterwards, on success
// and on failure, is as each reader says (ReadIESFile, ReadEulumdatFile).
Status ReadPhotometricFile(SlotPhotometry& slot, const std::string& path);

// The same over text already in memory; `name` goes into FileName, and its extension decides
// only where the text shows no format.
Status ReadPhotometricText(SlotPhotometry& slot, const std::string& text, const std::string& name);

// ReadPhotometricFile for conversions: IES intensities are kept as the file prints them, not
// rounded to whole candelas (ReadIESFileAsPrinted). EULUMDAT intensities are never rounded.
Status ReadPhotometricFileAsPrinted(SlotPhotometry& slot, const std::string& path);

}  // namespace veltaro

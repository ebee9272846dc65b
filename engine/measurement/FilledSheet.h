#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Message.h"
#include "engine/measurement/MeasurementComparison.h"
#include "engine/measurement/SiteSheet.h"

namespace veltaro {

// A filled sheet is a table of a few thousand lines at most; anything far larger is no sheet.
inline constexpr size_t kMaxMeasuredSheetBytes = size_t{64} << 20;

// The filled sheet at `path` read against `design` (ReadMeasuredSheet, its lines named by the
// file's name). Refused when the file cannot be read ("The measurement sheet cannot be read",
// the path and why in the detail) or its header lacks the sheet's columns.
Result<MeasuredSheet> ReadMeasuredSheetFile(const std::string& path, const SiteSheet& design);

// The sheet compared with its design, with the lighting class table read where the design asks
// for a class. Refused when the table cannot be read or the class is not in it.
Result<MeasurementComparison> CompareWithDesign(const SiteSheet& design,
                                                const MeasuredSheet& sheet);

}  // namespace veltaro

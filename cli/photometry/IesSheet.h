#pragma once

#include <string>

#include "engine/core/SlotPhotometry.h"

namespace veltaro::cli {

// `ies FILE --sheet OUT`: the data sheet of the file into OUT, a PDF page or a PNG image as its
// extension says (.pdf, .png), drawn by the drawing module. Never over the photometric file
// itself. The exit status: 0 written, 2 an extension it cannot write, 1 no drawing, 7 the file
// cannot be written.
int WriteDataSheet(const SlotPhotometry& slot, const std::string& out);

}  // namespace veltaro::cli

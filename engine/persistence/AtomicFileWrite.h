#pragma once

#include <string>
#include <string_view>

#include "engine/core/Message.h"

namespace veltaro {

// Replaces the file at `path` with `contents` so that nothing is ever lost: one output of
// OutputFiles, committed at once. A failure leaves the old file as it was and reports
// "Unable to write to %s" with `path` and the cause.
Status WriteFileAtomically(const std::string& path, std::string_view contents);

std::string UnableToWriteMessage(std::string_view path);

}  // namespace veltaro

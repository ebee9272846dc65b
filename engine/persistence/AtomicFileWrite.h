#pragma once

#include <string>
#include <string_view>

#include "engine/core/Message.h"

namespace veltaro {

// Replaces the file at `path` with `contents` so that nothing is ever lost: the whole text goes to
// a temporary file in the same folder, is flushed to disk, and only then renamed over the old
// file. A failure at any step removes the temporary file, leaves the old file as it was and
// reports "Unable to write to %s" with `path`. A symbolic link is followed, so the link stays.
Status WriteFileAtomically(const std::string& path, std::string_view contents);

std::string UnableToWriteMessage(std::string_view path);

}  // namespace veltaro

#pragma once

#include <string>

namespace veltaro {

// A path the system calls can take. An absolute path of PATH_MAX bytes or more is refused by
// them ("File name too long") even where the file is there; when it lies in the working folder
// it is given relative to that folder, which the calls resolve from the working folder as
// openat() does from AT_FDCWD. Any other path comes back as it is.
std::string ReachablePath(const std::string& path);

}  // namespace veltaro

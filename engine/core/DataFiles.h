#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"

namespace veltaro {

// The folders searched, in order, for the data tables (glare, road surfaces, requirements): the
// folder named by VELTARO_DATA_DIR, the install's share/veltaro/data beside the program, and the
// source tree's data/ folder (so that a build runs without being installed).
std::vector<std::string> DataFolders();

// The path of a data table such as "standards/en13201-2-classes.csv": the first folder of
// DataFolders() that holds it. Refused, naming every folder searched, when none does.
Result<std::string> FindDataFile(std::string_view relativePath);

}  // namespace veltaro

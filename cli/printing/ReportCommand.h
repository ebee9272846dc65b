#pragma once

#include <string>
#include <vector>

namespace veltaro::cli {

// veltaro-cli report PROJECT --pdf OUT.pdf [...]: the printed report of a saved project as one PDF
// file, a page per print job; returns the exit status (those of calc).
int RunReportCommand(const std::vector<std::string>& args);

}  // namespace veltaro::cli

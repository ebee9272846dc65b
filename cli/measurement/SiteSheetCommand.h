#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltaro::cli {

// veltaro-cli sitesheet PROJECT --kind K: the measuring points of a calculation with their
// designed values, as a plan (PDF) and as a table to fill in on site (CSV).
int RunSiteSheetCommand(const std::vector<std::string>& args);
std::string_view SiteSheetHelp();

}  // namespace veltaro::cli

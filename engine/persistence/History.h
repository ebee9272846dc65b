#pragma once

#include <array>
#include <string>
#include <string_view>

namespace veltaro {

// The captions of the four recent-project entries of the project menu, newest first. A caption
// is "&1: " to "&4: " (its entry's number, the access key) followed by a project's full path; an
// empty caption is an entry not shown.
using HistoryCaptions = std::array<std::string, 4>;

// The caption's path: without its first four characters.
std::string HistoryEntryPath(std::string_view caption);

// Puts `projectFileName` at the top of the history: a path already listed moves up and the ones
// above it move down one; a new path pushes the others down and the fourth one out. Paths are
// compared exactly, letter case included. An empty path changes nothing.
HistoryCaptions PushRecentProject(const HistoryCaptions& captions,
                                  std::string_view projectFileName);

}  // namespace veltaro

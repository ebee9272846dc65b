#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// The captions of the four recent-project entries of the project menu, newest first. A caption
// is "&1: " to "&4: " (its entry's number, the access key) followed by a project's full path; an
// empty caption is an entry not shown.
using HistoryCaptions = std::array<std::string, 4>;

// Where the settings file keeps entry k (0 to 3): key k + 1 of [History].
inline constexpr std::string_view kHistorySection = "History";
inline std::string HistoryKey(size_t k) {
  return std::to_string(k + 1);
}

// The caption's path: without its first four characters.
std::string HistoryEntryPath(std::string_view caption);

// Puts `projectFileName` at the top of the history: a path already listed moves up and the ones
// above it move down one; a new path pushes the others down and the fourth one out. Paths are
// compared exactly, letter case included. An empty path changes nothing.
HistoryCaptions PushRecentProject(const HistoryCaptions& captions,
                                  std::string_view projectFileName);

// The captions of the [History] section, keys 1 to 4; a missing key is an empty caption.
HistoryCaptions HistoryInFile(const ProfileFile& file);

// The history to write when another instance may have written its own since this one read the
// file: this instance's newest entry first, then the entries the file holds now, then this
// instance's others; each path once (compared exactly), four at most, numbered afresh. So the
// instance that closes last keeps the projects of both.
HistoryCaptions MergedHistory(const HistoryCaptions& inFile, const HistoryCaptions& mine);

// Empties the [History] keys the file holds beyond the captions' entries, so that an entry the
// merge moved up is not listed a second time from its old key.
void ClearHistoryBeyond(ProfileFile& file, const HistoryCaptions& captions);

}  // namespace veltaro

#include "engine/persistence/History.h"

namespace veltaro {

namespace {

std::string Caption(int entry, std::string_view path) {
  return "&" + std::to_string(entry) + ": " + std::string(path);
}

}  // namespace

std::string HistoryEntryPath(std::string_view caption) {
  return caption.size() > 4 ? std::string(caption.substr(4)) : std::string();
}

HistoryCaptions PushRecentProject(const HistoryCaptions& captions, std::string_view cur) {
  if (cur.empty()) return captions;
  std::array<std::string, 4> p;
  for (size_t k = 0; k < 4; ++k) p[k] = HistoryEntryPath(captions[k]);

  // Entries 1 to `last` shift down by one with `cur` on top; the entry at `last` + 1 is either
  // `cur` itself or (for a new path) the first hidden one, or the dropped fourth.
  int last = 0;
  if (cur == p[0]) return captions;
  if (cur == p[1])
    last = 1;
  else if (cur == p[2])
    last = 2;
  else if (cur == p[3])
    last = 3;
  else if (captions[0].empty())
    last = 0;
  else if (captions[1].empty())
    last = 1;
  else if (captions[2].empty())
    last = 2;
  else
    last = 3;

  HistoryCaptions out = captions;
  for (int k = last; k >= 1; --k)
    out[static_cast<size_t>(k)] = Caption(k + 1, p[static_cast<size_t>(k - 1)]);
  out[0] = Caption(1, cur);
  return out;
}

HistoryCaptions HistoryInFile(const ProfileFile& file) {
  HistoryCaptions captions;
  for (size_t k = 0; k < captions.size(); ++k)
    captions[k] = file.ReadString(kHistorySection, HistoryKey(k), "");
  return captions;
}

HistoryCaptions MergedHistory(const HistoryCaptions& inFile, const HistoryCaptions& mine) {
  HistoryCaptions out;
  size_t count = 0;
  const auto add = [&](const std::string& caption) {
    const std::string path = HistoryEntryPath(caption);
    if (path.empty() || count == out.size()) return;
    for (size_t k = 0; k < count; ++k)
      if (HistoryEntryPath(out[k]) == path) return;
    out[count] = Caption(static_cast<int>(count) + 1, path);
    ++count;
  };
  add(mine[0]);
  for (const std::string& caption : inFile) add(caption);
  for (const std::string& caption : mine) add(caption);
  return out;
}

void ClearHistoryBeyond(ProfileFile& file, const HistoryCaptions& captions) {
  for (size_t k = 0; k < captions.size(); ++k) {
    const std::string key = HistoryKey(k);
    if (captions[k].empty() && !file.ReadString(kHistorySection, key, "").empty())
      file.WriteString(kHistorySection, key, "");
  }
}

}  // namespace veltaro

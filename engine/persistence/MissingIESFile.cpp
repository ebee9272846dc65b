#include "engine/persistence/MissingIESFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/ReachablePath.h"
#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace fs = std::filesystem;

namespace {

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(ReachablePath(p.string()), ec);
}

// Files made on Windows come with any mix of letter case; the exact name wins over the others.
std::string FindInFolder(const std::string& folder, const std::string& fileName) {
  if (fileName.empty()) return {};
  const fs::path exact = fs::path(folder) / fileName;
  if (IsFile(exact)) return exact.string();

  const std::string wanted = LowerAscii(fileName);
  std::vector<std::string> matches;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (LowerAscii(name) == wanted && IsFile(it->path())) matches.push_back(it->path().string());
  }
  if (matches.empty()) return {};
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

std::string FolderWithSeparator(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path), ec);
  if (ec) p = fs::path(path);
  std::string folder = p.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string StoredFileNamePart(std::string_view path) {
  const size_t cut = path.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string MissingIESFileMessage(std::string_view fileName, std::string_view label) {
  return "File " + std::string(fileName) + " for " + std::string(label) +
         " not found.  Please locate this file or select an alternative.";
}

Message UnreadableIESFile(std::string_view path, int slot, const Message& reader) {
  const std::string where =
      std::string(Info(KindOfSlot(slot)).label) + " (slot " + std::to_string(slot) + ")";
  Message m = reader;
  if (m.text.empty()) m.text = "Bad IES File";
  // The reader names the file by its name alone; here the whole path stands before it.
  std::string reason = reader.detail;
  const std::string name = StoredFileNamePart(path) + ": ";
  if (reason.rfind(name, 0) == 0) reason.erase(0, name.size());
  if (!path.empty() && m.text.find(path) != std::string::npos)
    m.detail = (reason.empty() ? std::string() : reason + ", ") + "for " + where;
  else
    m.detail = std::string(path) + " for " + where + (reason.empty() ? "" : ": " + reason);
  return m;
}

bool LocateMissingIESFile(ProjectModel& model, int n, const ProjectReadHooks& hooks) {
  SlotPhotometry& slot = model.Slots[n];
  const std::string fileName = StoredFileNamePart(slot.FileName);

  // An empty working folder is no folder: looking at the root instead would be a guess.
  if (!model.PathToIESFiles.empty()) {
    const std::string folder = StripTrailingSeparator(model.PathToIESFiles);
    const std::string found = FindInFolder(folder.empty() ? "/" : folder, fileName);
    if (!found.empty()) {
      slot.FileName = found;
      return true;
    }
  }

  if (!hooks.locate) return false;
  const std::string_view label = Info(KindOfSlot(n)).label;
  LocateFileRequest request{n,
                            slot.FileName,
                            fileName,
                            label,
                            Message{MissingIESFileMessage(fileName, label), MessageKind::Plain},
                            model.PathToIESFiles};
  const std::optional<std::string> chosen = hooks.locate(request);
  if (!chosen || chosen->empty()) return false;
  slot.FileName = *chosen;
  model.PathToIESFiles = FolderWithSeparator(*chosen);
  return true;
}

}  // namespace veltaro

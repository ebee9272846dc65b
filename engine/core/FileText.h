#pragma once

#include <cstddef>
#include <string>

namespace veltaro {

// Why a file could not be read whole.
enum class FileTrouble {
  None,
  Missing,     // nothing at the path (or a link that leads nowhere)
  Directory,   // a folder
  Stream,      // a FIFO or character device: it might block, or never end
  Special,     // another kind of file that is no regular file (socket, block device)
  TooLarge,    // larger than the format can sensibly be
  Unopenable,  // the system refused to open it (errorNumber says why)
  Unreadable,  // the system failed while reading it (errorNumber says why)
};

struct FileText {
  FileTrouble trouble = FileTrouble::None;
  int errorNumber = 0;
  std::string text;  // the whole file when trouble is None
};

// Reads the regular file at `path` (links followed) when it holds at most `maxBytes` bytes.
// Nothing that is not a regular file is opened, so a FIFO or a device cannot block or flood it.
FileText ReadFileText(const std::string& path, size_t maxBytes);

// What is wrong, to follow the program's own text and a colon: "it is a directory", "it is not a
// regular file", "it is too large (more than 4 MiB)", or the system's words ("Permission
// denied"). Empty for None and Missing, which callers word themselves.
std::string FileTroubleCause(const FileText& read, size_t maxBytes);

// The system's words for an error number ("No space left on device").
std::string SystemErrorText(int errorNumber);

}  // namespace veltaro

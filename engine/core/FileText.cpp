#include "engine/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/ReachablePath.h"

namespace veltaro {

namespace {

FileTrouble KindTrouble(mode_t mode) {
  if (S_ISREG(mode)) return FileTrouble::None;
  if (S_ISDIR(mode)) return FileTrouble::Directory;
  if (S_ISFIFO(mode) || S_ISCHR(mode)) return FileTrouble::Stream;
  return FileTrouble::Special;
}

FileText Trouble(FileTrouble trouble, int errorNumber = 0) {
  FileText read;
  read.trouble = trouble;
  read.errorNumber = errorNumber;
  return read;
}

std::string SizeText(size_t bytes) {
  constexpr size_t kMiB = size_t{1} << 20;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string SystemErrorText(int errorNumber) {
  return std::generic_category().message(errorNumber);
}

FileText ReadFileText(const std::string& name, size_t maxBytes) {
  const std::string path = ReachablePath(name);
  // Looked at before it is opened: opening a device can have effects of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return Trouble(FileTrouble::Missing);
    return Trouble(FileTrouble::Unopenable, error);
  }
  if (const FileTrouble kind = KindTrouble(st.st_mode); kind != FileTrouble::None)
    return Trouble(kind);
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return Trouble(FileTrouble::TooLarge);

  // Non-blocking, so that a FIFO put in the file's place since the look cannot hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return Trouble(FileTrouble::Missing);
    return Trouble(FileTrouble::Unopenable, error);
  }
  FileText read;
  if (::fstat(fd, &st) != 0 || (read.trouble = KindTrouble(st.st_mode)) != FileTrouble::None) {
    ::close(fd);
    return read.trouble == FileTrouble::None ? Trouble(FileTrouble::Unreadable, errno) : read;
  }
  // The size is only a hint: the file may grow or shrink while it is read.
  const size_t expected = static_cast<size_t>(st.st_size);
  read.text.resize(expected < maxBytes ? expected + 1 : maxBytes + 1);
  size_t got = 0;
  for (;;) {
    if (got == read.text.size()) {
      if (got > maxBytes) break;
      read.text.resize(std::min(maxBytes + 1, got * 2 + 4096));
    }
    const ssize_t n = ::read(fd, read.text.data() + got, read.text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return Trouble(FileTrouble::Unreadable, error);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got > maxBytes) return Trouble(FileTrouble::TooLarge);
  read.text.resize(got);
  return read;
}

std::string FileTroubleCause(const FileText& read, size_t maxBytes) {
  switch (read.trouble) {
    case FileTrouble::Directory:
      return "it is a directory";
    case FileTrouble::Stream:
    case FileTrouble::Special:
      return "it is not a regular file";
    case FileTrouble::TooLarge:
      return "it is too large (more than " + SizeText(maxBytes) + ")";
    case FileTrouble::Unopenable:
    case FileTrouble::Unreadable:
      return SystemErrorText(read.errorNumber);
    case FileTrouble::None:
    case FileTrouble::Missing:
      break;
  }
  return {};
}

}  // namespace veltaro

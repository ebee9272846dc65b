#include "engine/persistence/AtomicFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace veltaro {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Opens a fresh temporary file beside `target`; -1 when the folder refuses it.
int CreateTemporary(const fs::path& target, std::string& tempPath) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = (folder / (stem + "-" + std::to_string(attempt) + ".tmp")).string();
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

std::string UnableToWriteMessage(std::string_view path) {
  return "Unable to write to " + std::string(path);
}

Status WriteFileAtomically(const std::string& path, std::string_view contents) {
  const Status failed = Status::Fail(Message::Error(UnableToWriteMessage(path)));
  if (path.empty()) return failed;

  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = resolved;
  }

  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;
  if (hadOld && S_ISDIR(old.st_mode)) return failed;

  std::string tempPath;
  const int fd = CreateTemporary(target, tempPath);
  if (fd < 0) return failed;

  bool ok = WriteAll(fd, contents);
  // The new file keeps the permissions the user gave the old one.
  if (ok && hadOld) (void)::fchmod(fd, old.st_mode & 07777);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return failed;
  }

  // Make the rename itself durable; a failure here loses nothing.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    (void)::fsync(dirFd);
    ::close(dirFd);
  }
  return Status::Ok();
}

}  // namespace veltaro

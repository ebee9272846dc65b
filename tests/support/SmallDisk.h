#pragma once

#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace veltaro::testing {

// Runs `body` on a file system of its own: a tmpfs of `bytes` bytes (a disk that is soon full),
// read-only after `prepare` has put its files there when `readOnly` is set. The tmpfs is mounted
// in a child process with a mount namespace of its own, so that nothing outside sees it; the
// body and `prepare` get the mount point. The body returns an empty text when it saw what it
// expected, or what went wrong. Returns nothing where mounting is not permitted (no root).
inline std::optional<std::string> RunOnSmallDisk(
    size_t bytes, bool readOnly, const std::function<void(const std::string&)>& prepare,
    const std::function<std::string(const std::string&)>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(fds[0]);
    std::string folder = (std::filesystem::temp_directory_path() / "veltaro-disk-XXXXXX").string();
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mkdtemp(folder.data()) == nullptr ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
      ::_exit(125);
    if (prepare) prepare(folder);
    if (readOnly &&
        ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, options.c_str()) != 0)
      ::_exit(125);
    const std::string failure = body(folder);
    ::umount2(folder.c_str(), MNT_DETACH);
    ::rmdir(folder.c_str());
    const ssize_t written = ::write(fds[1], failure.data(), failure.size());
    ::_exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 124);
  }
  ::close(fds[1]);
  std::string failure;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 125) return std::nullopt;
  if (WEXITSTATUS(status) != 0) return "the child on the small disk failed to report";
  return failure;
}

}  // namespace veltaro::testing

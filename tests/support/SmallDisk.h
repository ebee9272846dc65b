#pragma once

#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/ChildReport.h"

namespace veltaro::testing {

// Runs `body` on a file system of its own: a tmpfs of `bytes` bytes (a disk that is soon full),
// read-only after `prepare` has put its files there when `readOnly` is set. The tmpfs is mounted
// in a child process with a mount namespace of its own, so that nothing outside sees it; the
// body and `prepare` get the mount point. The body returns an empty text when it saw what it
// expected, or what went wrong. Returns nothing where mounting is not permitted (no root).
inline std::optional<std::string> RunOnSmallDisk(
    size_t bytes, bool readOnly, const std::function<void(const std::string&)>& prepare,
    const std::function<std::string(const std::string&)>& body) {
  return ReportFromChild(
      [&] {
        std::string folder =
            (std::filesystem::temp_directory_path() / "veltaro-disk-XXXXXX").string();
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mkdtemp(folder.data()) == nullptr ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
          ::_exit(kChildCannotRun);
        if (prepare) prepare(folder);
        if (readOnly &&
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, options.c_str()) != 0)
          ::_exit(kChildCannotRun);
        const std::string failure = body(folder);
        ::umount2(folder.c_str(), MNT_DETACH);
        ::rmdir(folder.c_str());
        return failure;
      },
      "the child on the small disk");
}

}  // namespace veltaro::testing

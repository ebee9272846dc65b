#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace veltaro::testing {

// Runs `body` where file permissions apply. Root bypasses them, so under root (as in CI
// containers) the body runs in a child process that has become the unprivileged user `nobody`.
// The body returns an empty text when it saw what it expected, or what went wrong. Returns
// nothing when permissions cannot be made to apply here.
inline std::optional<std::string> RunWhereFilePermissionsApply(
    const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(fds[0]);
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(125);
    }
    const std::string failure = body();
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
  if (WEXITSTATUS(status) != 0) return "the unprivileged child failed to report";
  return failure;
}

}  // namespace veltaro::testing

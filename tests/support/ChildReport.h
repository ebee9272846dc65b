#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace veltaro::testing {

// The exit status of a child that could not be set up for its test: the test does not apply here.
inline constexpr int kChildCannotRun = 125;

// Runs `child` in a forked process and returns the text it reports: empty when it saw what it
// expected, or what went wrong. The child ends itself with _exit(kChildCannotRun) where it cannot
// be set up; nothing is returned then. `who` names the child when it dies before reporting.
inline std::optional<std::string> ReportFromChild(const std::function<std::string()>& child,
                                                  const std::string& who) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::close(fds[0]);
    const std::string failure = child();
    const ssize_t written = ::write(fds[1], failure.data(), failure.size());
    ::_exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 124);
  }
  ::close(fds[1]);
  std::string failure;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == kChildCannotRun) return std::nullopt;
  if (WEXITSTATUS(status) != 0) return who + " failed to report";
  return failure;
}

}  // namespace veltaro::testing

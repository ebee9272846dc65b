#pragma once

#include <grp.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/support/ChildReport.h"

namespace veltaro::testing {

// Runs `body` where file permissions apply. Root bypasses them, so under root (as in CI
// containers) the body runs in a child process that has become the unprivileged user `nobody`.
// The body returns an empty text when it saw what it expected, or what went wrong. Returns
// nothing when permissions cannot be made to apply here.
inline std::optional<std::string> RunWhereFilePermissionsApply(
    const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  return ReportFromChild(
      [&] {
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
          ::_exit(kChildCannotRun);
        return body();
      },
      "the unprivileged child");
}

}  // namespace veltaro::testing

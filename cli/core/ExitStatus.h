#pragma once

namespace veltaro::cli {

// The exit statuses of `veltaro-cli calc`, one per kind of failure a user can act on, so that
// scripts can tell them apart. The usage text lists them.
enum ExitStatus {
  kExitOk = 0,
  kExitRefused = 1,  // the calculation refused for another reason; the message says why
  kExitUsage = 2,
  kExitProject = 3,
  kExitIesFile = 4,
  kExitNoLuminaires = 5,
  kExitNoLight = 6,
  kExitWrite = 7,
};

}  // namespace veltaro::cli

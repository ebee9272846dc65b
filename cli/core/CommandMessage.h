#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/core/ExitStatus.h"

namespace veltaro::cli {

// A line on standard error that says which command speaks, as every command's failures and
// warnings do ("veltaro-cli ies: Unable to open IES file ..."), so that a script running several
// commands can tell whose message it reads.
inline void PrintCommandMessage(std::string_view command, std::string_view text) {
  std::fflush(stdout);
  std::fprintf(stderr, "veltaro-cli %.*s: %.*s\n", static_cast<int>(command.size()), command.data(),
               static_cast<int>(text.size()), text.data());
}

// A bad command line: its message, then where the options are told ("help", "road --help").
// Returns the exit status of a bad command line, kExitUsage.
inline int RefuseCommandLine(std::string_view command, std::string_view text,
                             std::string_view help) {
  PrintCommandMessage(command, text);
  std::fprintf(stderr, "Try 'veltaro-cli %.*s' for the options.\n", static_cast<int>(help.size()),
               help.data());
  return kExitUsage;
}

}  // namespace veltaro::cli

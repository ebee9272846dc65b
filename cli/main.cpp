#include <cstdio>
#include <string>
#include <vector>

#include "core/Commands.h"

namespace veltaro::cli {

void PrintUsage(bool toError) {
  std::FILE* out = toError ? stderr : stdout;
  std::fputs(
      "Usage: veltaro-cli COMMAND [OPTIONS]\n"
      "\n"
      "Commands:\n"
      "  ies FILE [--json]          show what the reader makes of an IES photometric file\n"
      "  project FILE [--save OUT]  show a project file; write it again with --save\n"
      "  help                       show this text\n",
      out);
}

}  // namespace veltaro::cli

int main(int argc, char* argv[]) {
  using namespace veltaro::cli;
  if (argc < 2) {
    PrintUsage(true);
    return 2;
  }
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "help" || command == "--help" || command == "-h") {
    PrintUsage(false);
    return 0;
  }
  if (command == "ies") return RunIesCommand(args);
  if (command == "project") return RunProjectCommand(args);
  std::fprintf(stderr, "veltaro-cli: unknown command '%s'\n\n", command.c_str());
  PrintUsage(true);
  return 2;
}

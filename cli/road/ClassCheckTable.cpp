#include "cli/road/ClassCheckTable.h"

#include "cli/core/FixedText.h"

namespace veltaro::cli {

void PrintClassCheck(std::FILE* out, const ClassResult& check, const std::vector<bool>* measured) {
  for (size_t i = 0; i < check.checks.size(); ++i) {
    const ClassCheck& row = check.checks[i];
    std::fprintf(
        out, "  %-58s %9s %s %-9s %s", row.criterion.c_str(), Fixed(row.reached, 3).c_str(),
        row.atMost ? "<=" : ">=", Fixed(row.required, 3).c_str(), row.pass ? "pass" : "FAIL");
    if (measured)
      std::fprintf(out, " %s", i < measured->size() && (*measured)[i] ? "measured" : "designed");
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "Class %s: %s\n", check.className.c_str(), check.Passed() ? "met" : "NOT met");
}

}  // namespace veltaro::cli

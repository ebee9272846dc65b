#include "cli/core/CalcKindNames.h"

namespace veltaro::cli {

std::string_view KindName(CalcKind kind) {
  return Info(kind).commandLineName;
}

std::optional<CalcKind> KindFromName(std::string_view name) {
  for (const CalcKindInfo& k : kCalcKinds)
    if (k.commandLineName == name) return k.kind;
  return std::nullopt;
}

std::string KindNameList() {
  std::string out;
  for (const CalcKind kind : KindsInOrder(&CalcKindInfo::commandLineOrder)) {
    if (!out.empty()) out += ", ";
    out += Info(kind).commandLineName;
  }
  return out;
}

}  // namespace veltaro::cli

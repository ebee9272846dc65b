#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CalcKind.h"

namespace veltaro::cli {

// The words of `--kind`, one per calculation kind.
std::string_view KindName(CalcKind kind);
std::optional<CalcKind> KindFromName(std::string_view name);

// "point-by-point, quick, ..., building" for messages and the usage text.
std::string KindNameList();

}  // namespace veltaro::cli

#include "engine/glare/RoomGlareText.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace veltaro {

namespace {

std::string OneDecimal(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

}  // namespace

std::string RoomGlareLine(const RoomGlare& glare) {
  if (!glare.refused.empty()) return glare.refused;
  if (glare.observers.empty()) return {};
  std::string out = "UGR: max " + (glare.max ? OneDecimal(*glare.max) : std::string("-")) + " (";
  constexpr size_t kNamed = 6;
  const size_t named = std::min(glare.observers.size(), kNamed);
  for (size_t k = 0; k < named; ++k) {
    const ObserverGlare& o = glare.observers[k];
    if (k) out += ", ";
    out += o.observer.name + " " + (o.ugr ? OneDecimal(*o.ugr) : std::string("-"));
  }
  if (glare.observers.size() > named)
    out += " and " + std::to_string(glare.observers.size() - named) + " more";
  return out + ")";
}

}  // namespace veltaro

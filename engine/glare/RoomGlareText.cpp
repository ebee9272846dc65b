#include "engine/glare/RoomGlareText.h"

#include <cstdio>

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
  for (size_t k = 0; k < glare.observers.size(); ++k) {
    const ObserverGlare& o = glare.observers[k];
    if (k) out += ", ";
    out += o.observer.name + " " + (o.ugr ? OneDecimal(*o.ugr) : std::string("-"));
  }
  return out + ")";
}

}  // namespace veltaro

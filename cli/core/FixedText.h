#pragma once

#include <cstdio>
#include <string>

namespace veltaro::cli {

// `v` with `decimals` figures after the point, as the commands' tables print their figures.
inline std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

}  // namespace veltaro::cli

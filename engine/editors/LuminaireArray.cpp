#include "editors/LuminaireArray.h"

#include <algorithm>
#include <cmath>

namespace veltaro {

namespace {

bool TooFar(double start, int count, double spacing, bool centred, double room) {
  const double extent = (count - 1) * spacing;
  double lo = 0.0;
  double hi = 0.0;
  if (centred) {
    lo = (room - std::fabs(extent)) / 2.0;
    hi = (room + std::fabs(extent)) / 2.0;
  } else {
    lo = std::min(start, start + extent);
    hi = std::max(start, start + extent);
  }
  return hi >= room || lo < 0.0;
}

}  // namespace

bool ArrayColumnsTooFar(const ArraySpec& spec, double roomWidth) {
  return TooFar(spec.startX, spec.columns, spec.xSpacing, spec.centred, roomWidth);
}

bool ArrayRowsTooFar(const ArraySpec& spec, double roomLength) {
  return TooFar(spec.startY, spec.rows, spec.ySpacing, spec.centred, roomLength);
}

ArrayLayout LayOutArray(const ArraySpec& spec, float roomWidth, float roomLength, int existingCount,
                        int capacity) {
  ArrayLayout out;
  const double xExtent = (spec.columns - 1) * spec.xSpacing;
  const double yExtent = (spec.rows - 1) * spec.ySpacing;
  const float dx = static_cast<float>(spec.xSpacing);
  const float dy = static_cast<float>(spec.ySpacing);
  int count = existingCount;
  float cx = static_cast<float>(spec.centred ? (roomWidth - xExtent) / 2.0 : spec.startX);
  for (int c = 1; c <= spec.columns; ++c) {
    float cy = static_cast<float>(spec.centred ? (roomLength - yExtent) / 2.0 : spec.startY);
    for (int r = 1; r <= spec.rows; ++r) {
      const bool inRoom = cx >= 0.0f && cx <= roomWidth && cy >= 0.0f && cy <= roomLength;
      if (inRoom && count < capacity) {
        if (c == 1 && r == 1) {
          if (spec.centred) {
            out.moveStart = true;
            out.start = {cx, cy};
          }
        } else {
          out.added.push_back({cx, cy});
          ++count;
        }
      }
      cy += dy;
    }
    cx += dx;
  }
  return out;
}

}  // namespace veltaro

#include "engine/editors/LuminaireArray.h"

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

bool ArrayColumnsTooFar(const ArrayRequest& request, double roomWidth) {
  return TooFar(request.startX, request.columns, request.xSpacing, request.centred, roomWidth);
}

bool ArrayRowsTooFar(const ArrayRequest& request, double roomLength) {
  return TooFar(request.startY, request.rows, request.ySpacing, request.centred, roomLength);
}

ArrayLayout LayOutArray(const ArrayRequest& request, float roomWidth, float roomLength,
                        int existingCount, int capacity) {
  ArrayLayout out;
  const double xExtent = (request.columns - 1) * request.xSpacing;
  const double yExtent = (request.rows - 1) * request.ySpacing;
  const float dx = static_cast<float>(request.xSpacing);
  const float dy = static_cast<float>(request.ySpacing);
  int count = existingCount;
  float cx = static_cast<float>(request.centred ? (roomWidth - xExtent) / 2.0 : request.startX);
  for (int c = 1; c <= request.columns; ++c) {
    float cy = static_cast<float>(request.centred ? (roomLength - yExtent) / 2.0 : request.startY);
    for (int r = 1; r <= request.rows; ++r) {
      const bool inRoom = cx >= 0.0f && cx <= roomWidth && cy >= 0.0f && cy <= roomLength;
      if (inRoom && count < capacity) {
        if (c == 1 && r == 1) {
          if (request.centred) {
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

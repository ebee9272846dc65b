#pragma once

#include <vector>

namespace veltaro {

// A regular array of luminaires grown from one placement: columns along x, rows along y.
struct ArrayRequest {
  double startX = 0.0;
  double startY = 0.0;
  int columns = 1;
  int rows = 1;
  double xSpacing = 0.0;
  double ySpacing = 0.0;
  bool centred = false;  // centre the array in the room instead of starting at the placement
};

// Whether the columns (rows) reach a wall line or beyond it: the warnings of the array dialog.
// A negative spacing grows the array towards the origin, so the near wall counts too.
bool ArrayColumnsTooFar(const ArrayRequest& request, double roomWidth);
bool ArrayRowsTooFar(const ArrayRequest& request, double roomLength);

struct ArrayPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// What creating the array does to the list: the starting placement stays where it is (or, when
// centred, moves to the array's first point), and the other points are appended in column order.
// Points outside the room are skipped, and so is everything once the list holds
// `capacity` placements. Positions accumulate the spacing in single precision.
struct ArrayLayout {
  bool moveStart = false;
  ArrayPoint start;
  std::vector<ArrayPoint> added;
};
ArrayLayout LayOutArray(const ArrayRequest& request, float roomWidth, float roomLength,
                        int existingCount, int capacity = 100);

}  // namespace veltaro

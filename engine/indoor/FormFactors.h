#pragma once

#include <array>
#include <vector>

#include "engine/indoor/RoomPatches.h"

namespace veltaro {

// An axis-aligned rectangle in space: it lies in the plane Low[NormalAxis] == High[NormalAxis],
// spans [Low, High] along the two other axes, and faces +NormalAxis (NormalSign 1) or against
// it (-1). Metres.
struct AxisRectangle {
  int NormalAxis = 2;
  int NormalSign = 1;
  std::array<double, 3> Low{};
  std::array<double, 3> High{};
};

// A_p F_pq, the exchange area of two axis-aligned rectangles that face each other, from the
// closed form of the double contour integral of ln r over their edges (only parallel edges
// contribute, each pair by a closed form in the offsets of its ends). It covers parallel and
// perpendicular rectangles, touching or apart, and is symmetric in p and q (reciprocity).
// Coplanar rectangles exchange nothing.
double ExchangeArea(const AxisRectangle& p, const AxisRectangle& q);

// F_pq = ExchangeArea(p, q) / area of p.
double RectangleFormFactor(const AxisRectangle& p, const AxisRectangle& q);

// The rectangle of a patch, in metres.
AxisRectangle PatchRectangle(const RoomPatches& patches, int index);

// The form factor from a small surface at `point` facing `normal` (unit length) to the part of
// `r` in front of it: the closed form for a polygon (the sum over its edges of the angle each
// edge subtends, times the cosine of the plane through the point and that edge with the
// normal), the rectangle clipped to the half space the normal looks into.
double PointFormFactor(const std::array<double, 3>& point, const std::array<double, 3>& normal,
                       const AxisRectangle& r);

// The form factors F_ij between every pair of patches, row i by row, N x N single-precision
// numbers. The exchange areas come from tables of the contour integral's term over the room's
// lattice, since every corner of every patch lies on it. Rows are computed in parallel; each
// entry alike on any number of threads.
std::vector<float> PatchFormFactors(const RoomPatches& patches, int threads = 0);

}  // namespace veltaro

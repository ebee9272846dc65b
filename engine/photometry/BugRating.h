#pragma once

#include <string>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/BugThresholds.h"

namespace veltaro {

// The lumens of the backlight-uplight-glare zones of a luminaire mounted level, by vertical angle
// from nadir: low 0-30, medium 30-60, high 60-80, very high 80-90 degrees, in front (C 0 to 180,
// the street side centred on C = 90) or behind (C 180 to 360); uplight low 90-100 and high
// 100-180 all round.
struct BugZones {
  double FL = 0.0, FM = 0.0, FH = 0.0, FVH = 0.0;
  double BL = 0.0, BM = 0.0, BH = 0.0, BVH = 0.0;
  double UL = 0.0, UH = 0.0;

  double Total() const { return FL + FM + FH + FVH + BL + BM + BH + BVH + UL + UH; }
  // The lumens of a zone by its name ("FL" ... "UH"); 0 for a name that is none.
  double Of(const std::string& zone) const;
};

// The zones of a completed table, its lumens times `lumenScale` (the file's own: 1).
BugZones ComputeBugZones(const SlotPhotometry& slot, double lumenScale = 1.0);

// One of the three ratings, 0 to 5, and the zone and threshold row that limit it.
struct BugPart {
  int rating = 0;
  std::string zone;   // the first zone that gives the rating; empty when it is 0
  std::string where;  // the row of the threshold table it was rated by
};

struct BugRating {
  BugPart B, U, G;
  std::string glareTable;  // "glare" or "glare-quadrilateral-symmetric"
  // "B1 U2 G0"
  std::string Text() const;
};

// Whether a table's distribution counts as quadrilateral symmetric for the glare rating: the
// file says so by its symmetry code (rotational, or the same in all four quadrants).
bool IsQuadrilateralSymmetric(const SlotPhotometry& slot);

// The ratings of the zones by the thresholds: each rating the largest over the rows of its table
// (the zone rating k when its lumens are at most the row's k-th limit, 5 above them all). The glare
// rating reads the quadrilateral-symmetric table when `quadrilateral` and the file has one.
BugRating RateBug(const BugZones& zones, const BugThresholds& thresholds, bool quadrilateral);

}  // namespace veltaro

#include "engine/photometry/BugRating.h"

#include "engine/photometry/ZonalLumens.h"

namespace veltaro {

namespace {

BugPart RateTable(const BugZones& zones, const BugThresholds& thresholds,
                  const std::string& table) {
  BugPart part;
  for (const BugThresholdRow& row : thresholds.rows) {
    if (row.table != table) continue;
    const double lumens = zones.Of(row.zone);
    int rating = static_cast<int>(row.maxLumens.size());
    for (size_t k = 0; k < row.maxLumens.size(); ++k)
      if (lumens <= row.maxLumens[k]) {
        rating = static_cast<int>(k);
        break;
      }
    if (rating > part.rating) {
      part.rating = rating;
      part.zone = row.zone;
      part.where = row.where;
    }
  }
  return part;
}

bool HasTable(const BugThresholds& thresholds, const std::string& table) {
  for (const BugThresholdRow& row : thresholds.rows)
    if (row.table == table) return true;
  return false;
}

}  // namespace

double BugZones::Of(const std::string& zone) const {
  if (zone == "FL") return FL;
  if (zone == "FM") return FM;
  if (zone == "FH") return FH;
  if (zone == "FVH") return FVH;
  if (zone == "BL") return BL;
  if (zone == "BM") return BM;
  if (zone == "BH") return BH;
  if (zone == "BVH") return BVH;
  if (zone == "UL") return UL;
  if (zone == "UH") return UH;
  return 0.0;
}

BugZones ComputeBugZones(const SlotPhotometry& slot, double lumenScale) {
  const auto zone = [&](double g1, double g2, double c1, double c2) {
    return ZonalLumens(slot, g1, g2, c1, c2) * lumenScale;
  };
  BugZones z;
  z.FL = zone(0, 30, 0, 180);
  z.FM = zone(30, 60, 0, 180);
  z.FH = zone(60, 80, 0, 180);
  z.FVH = zone(80, 90, 0, 180);
  z.BL = zone(0, 30, 180, 360);
  z.BM = zone(30, 60, 180, 360);
  z.BH = zone(60, 80, 180, 360);
  z.BVH = zone(80, 90, 180, 360);
  z.UL = zone(90, 100, 0, 360);
  z.UH = zone(100, 180, 0, 360);
  return z;
}

std::string BugRating::Text() const {
  return "B" + std::to_string(B.rating) + " U" + std::to_string(U.rating) + " G" +
         std::to_string(G.rating);
}

bool IsQuadrilateralSymmetric(const SlotPhotometry& slot) {
  return !slot.IsTypeB && (slot.Symmetry == 1 || slot.Symmetry == 2);
}

BugRating RateBug(const BugZones& zones, const BugThresholds& thresholds, bool quadrilateral) {
  BugRating r;
  r.glareTable = quadrilateral && HasTable(thresholds, "glare-quadrilateral-symmetric")
                     ? "glare-quadrilateral-symmetric"
                     : "glare";
  r.B = RateTable(zones, thresholds, "backlight");
  r.U = RateTable(zones, thresholds, "uplight");
  r.G = RateTable(zones, thresholds, r.glareTable);
  return r;
}

}  // namespace veltaro

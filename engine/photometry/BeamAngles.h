#pragma once

#include <vector>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// One plane through the luminaire's axis as a curve: the angle from the axis across the plane
// (degrees; negative on the far half, so C0-C180 runs from C180 at -180 through nadir to C0 at
// 180) and the intensity there. Type C and Type A planes are found by C (folded by the symmetry),
// a Type B plane by its V or H through the beam's axis.
struct PlaneCurve {
  std::vector<double> angle;
  std::vector<double> candela;
};

// The plane C = c and its opposite C = c + 180 of a Type C or Type A table, at the table's
// vertical angles (interpolated in C between planes as the lookup does).
PlaneCurve TypeCPlaneCurve(const SlotPhotometry& slot, double c);
// A Type B table's plane through its axis: the vertical plane (H = 0, over V) or the horizontal
// one (V = 0, over H).
PlaneCurve TypeBPlaneCurve(const SlotPhotometry& slot, bool vertical);

// The intensity of a curve at `angle`, linear between its points; 0 outside.
double CurveAt(const PlaneCurve& curve, double angle);

// The full angle between the two directions either side of the curve's maximum where the
// intensity has fallen to `share` of that maximum (0.5: the beam angle, 0.1: the field angle),
// found by linear interpolation. 0 for a curve without light; where the intensity stays above the
// share to the curve's end, the end counts.
double SpreadAngle(const PlaneCurve& curve, double share);

}  // namespace veltaro

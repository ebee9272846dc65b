#pragma once

#include "core/ProjectModel.h"
#include "photometry/IESFileData.h"

namespace veltaro {

// sign(base) * |base|^exponent, computed as 2^(exponent * log2 |base|); 0 for a base of 0.
double SignedPower(double base, double exponent);

// What the point routines read from the project besides the slot and the placement.
struct IlluminanceOptions {
  double MaintainanceFactor = 1.0;
  bool CIEOrient = false;
};

// Intensity of a Type B file at horizontal angle H and vertical angle V (degrees), by bilinear
// interpolation; 0 outside the tabulated range. LumenScale is not applied.
double TypeBIntensity(const IESFileData& slot, double H, double V);

// Intensity of a Type C or Type A file at vertical angle gamma and horizontal angle C (degrees,
// 0 to 360, before the symmetry fold, which this applies); 0 outside the tabulated range.
// LumenScale is not applied.
double TypeCIntensity(const IESFileData& slot, double gamma, double C);

// The illuminance one placed luminaire gives at a point of the work plane (indoor) or of the
// ground (outdoor horizontal), the point being X to the right of and Y toward the top of the plan
// from the luminaire. These are the literal forms; grids use PointEvaluator.
float IndoorPointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double X,
                             double Y, double workPlaneHeight, const IlluminanceOptions& options);
float HorizontalPointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double X,
                                 double Y, const IlluminanceOptions& options);

// The same calculation with everything that does not depend on the point worked out once per
// luminaire (height, orientation, scale factors, the slot's angle steps). Cheap to copy, no
// allocation; Evaluate may be called from many threads at once.
class PointEvaluator {
 public:
  enum class Plane { Indoor, OutdoorHorizontal };

  PointEvaluator() = default;
  PointEvaluator(const IESFileData& slot, const LuminairePlacement& lum, Plane plane,
                 double workPlaneHeight, const IlluminanceOptions& options);

  float Evaluate(double X, double Y) const;

 private:
  const IESFileData* slot_ = nullptr;
  double h_ = 0.0;
  double hSquared_ = 1.0;
  double scale_ = 0.0;  // MaintainanceFactor * LumenScale
  double orientationDeg_ = 0.0;
  double cosOrient_ = 1.0;
  double sinOrient_ = 0.0;
  double tiltDeg_ = 0.0;
  bool cieOrient_ = false;
  bool active_ = false;  // false: contributes 0 everywhere
  bool typeB_ = false;
  // Uniform angle steps allow an index to be computed instead of searched.
  double vertStart_ = 0.0, vertInvStep_ = 0.0;
  double horzStart_ = 0.0, horzInvStep_ = 0.0;
  bool vertUniform_ = false, horzUniform_ = false;
};

}  // namespace veltaro

#pragma once

#include <cstddef>

#include "engine/core/LuminairePlacement.h"
#include "engine/photometry/IESFileData.h"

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
// 0 to 360, before the symmetry fold, which this applies; a C outside 0 to 360 is first brought
// into it by whole turns); 0 outside the tabulated range. LumenScale is not applied.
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
// allocation; Evaluate may be called from many threads at once. It points into the slot's
// tables, so the slot must outlive it and must not be re-read while it is in use.
class PointEvaluator {
 public:
  enum class Plane { Indoor, OutdoorHorizontal };

  PointEvaluator() = default;
  PointEvaluator(const IESFileData& slot, const LuminairePlacement& lum, Plane plane,
                 double workPlaneHeight, const IlluminanceOptions& options);

  float Evaluate(double X, double Y) const;

  // out[k] = Evaluate(X[k] + shift, Y) for k in [0, count), bit for bit, at a fraction of the
  // cost: a row of a grid shares Y, and its points are worked on two at a time.
  void EvaluateRow(const double* X, int count, double shift, double Y, float* out) const;

  // One angle table, with what lets an evenly stepped one be indexed instead of searched.
  struct Axis {
    // Exact: on an even grid, index and factor computed. Guessed: close to one, the computed
    // index corrected by a step at most. Searched: uneven.
    enum class Steps { Searched, Guessed, Exact };
    const float* angles = nullptr;
    int count = 0;
    double first = 0.0;
    double last = 0.0;
    double invStep = 0.0;
    Steps steps = Steps::Searched;
  };

 private:
  enum class Kind { Dark, TypeB, TypeCRotational, TypeC };

  float Interpolate(int j, double fh, int i, double fv, double geometry) const;
  template <class V>
  void Rows(const double* X, int count, double shift, double Y, float* out) const;
  void WideRows(const double* X, int count, double shift, double Y, float* out) const;
  template <Kind kind, class V>
  void Angles(const double* X, int count, double shift, double Y, double* vert, double* horz,
              double* geometry) const;
  template <bool rotational, bool vertExact, bool horzExact>
  void Lookup(int count, const double* vert, const double* horz, const double* geometry,
              float* out) const;

  Kind kind_ = Kind::Dark;
  const float* candela_ = nullptr;
  std::ptrdiff_t rowStride_ = 0;  // NumVertAngles
  std::ptrdiff_t vertNext_ = 0;   // to the next vertical angle's intensity; 0 for a single angle
  std::ptrdiff_t horzNext_ = 0;   // to the next horizontal plane's row; 0 for a single plane
  int symmetry_ = 0;
  Axis vert_;
  Axis horz_;
  double h_ = 0.0;
  double hSquared_ = 1.0;
  double scaleTimesH_ = 0.0;  // MaintainanceFactor * LumenScale * h: E = I * scaleTimesH_ / d^3
  double orientationRad_ = 0.0;
  double cosOrient_ = 1.0;
  double sinOrient_ = 0.0;
  double orientationDeg_ = 0.0;  // Orientation, brought within a turn of the convention's offset
  double conventionDeg_ = 0.0;   // 90 without CIEOrient: C = 0 then points to the top of the plan
  double tiltDeg_ = 0.0;
};

// Whether rows use 256-bit vectors on processors that have them (allowed by default). Both widths
// give the same results bit for bit; tests switch between them to check that.
void AllowWideRows(bool allowed);
bool WideRowsInUse();

}  // namespace veltaro

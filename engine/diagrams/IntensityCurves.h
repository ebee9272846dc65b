#pragma once

#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/diagrams/Canvas.h"
#include "engine/photometry/BeamAngles.h"

namespace veltaro {

// One plane of a data sheet's intensity diagrams: its name, colour and curve in cd/klm.
struct IntensityPlane {
  std::string name;  // "C0-C180", "V"
  Rgb colour;
  PlaneCurve curve;  // candela per 1000 lm
};

// The planes a data sheet shows: C0-C180, C90-C270 and the plane of peak intensity (when it is
// neither) for Type C and Type A files, the vertical (V) and horizontal (H) planes for Type B,
// in candela per 1000 lm of the lamps (of the luminaire for absolute photometry).
std::vector<IntensityPlane> DataSheetPlanes(const SlotPhotometry& slot);

// The factor from the file's candela to cd/klm.
double CandelaPerKilolumen(const SlotPhotometry& slot);

// The largest value of the scale: the next of 1, 2, 2.5, 5 times a power of ten at or above x.
double RoundScale(double x);

}  // namespace veltaro

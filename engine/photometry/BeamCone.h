#pragma once

#include <vector>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// The light of a luminaire on a plane at a distance below it: the illuminance straight under it
// (I at nadir / h^2, lux) and the diameter of the beam there in the two principal planes (2 h tan
// of half the beam angle, metres; the V and H planes of a Type B beam aimed down).
struct ConeRow {
  double height = 0.0;  // m
  double centreLux = 0.0;
  double diameterFirst = 0.0;   // C0-C180 (V)
  double diameterSecond = 0.0;  // C90-C270 (H)
};

// Five heights below the luminaire: 1 to 5 m for a beam of 60 degrees or more, 2 to 10 m for a
// narrower one; the file's own lumens.
std::vector<ConeRow> ComputeBeamCone(const SlotPhotometry& slot);

}  // namespace veltaro

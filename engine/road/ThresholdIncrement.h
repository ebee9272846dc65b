#pragma once

#include "engine/road/RoadLuminaires.h"

namespace veltaro {

// The constant of the veiling luminance for an observer of `age` years:
// 9.86 x (1 + (age / 66.4)^4), 10.0019 at 23.
double VeilingConstant(double age);

// The veiling luminance (cd/m2) of one light giving `eyeIlluminance` lux at the eye, `thetaDeg`
// degrees off the line of sight (the form holds from 1.5 degrees on).
double VeilingLuminance(double eyeIlluminance, double thetaDeg, double age);

// TI (%) = 65 Lv / Lavg^0.8, which holds for Lavg from 0.05 to 5 cd/m2.
double ThresholdIncrementPercent(double veilingLuminance, double averageLuminance);
bool ThresholdIncrementHolds(double averageLuminance);

struct VeilingSum {
  double luminance = 0.0;  // cd/m2
  bool nearSight = false;  // a luminaire within 1.5 degrees of the line of sight was left out
};

// The veiling luminance for the eye at (ox, oy, 1.5 m) looking along +x, 1 degree down: the
// luminaires within 500 m ahead, within 60 degrees of the line of sight and below the plane that
// rises 20 degrees ahead of the eye (the car's roof), initial values (no maintenance factor).
VeilingSum VeilingLuminanceAt(const RoadLuminaires& luminaires, double ox, double oy, double age);

}  // namespace veltaro

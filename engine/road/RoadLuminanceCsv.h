#pragma once

#include <string>

#include "engine/road/RoadEvaluation.h"

namespace veltaro {

// The luminance grid each observer sees, as comma-separated values: a header line, then one line
// a point, lane by lane of the observer, the points across and along as the field holds them
// ("observer_lane,x_m,y_m,L_cd_m2").
std::string RoadLuminanceCsv(const RoadEvaluation& evaluation);

}  // namespace veltaro

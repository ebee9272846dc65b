#pragma once

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/core/RoadDescription.h"

namespace veltaro {

// Takes the road description a dialog entered into `target` when it can be evaluated: the
// description's own checks, a surface that reads (a table file of the 29 x 20 form, a Q0 above
// 0), and a class the requirement table holds. Otherwise `target` stays as it was and the
// message says why.
Status CommitRoadDescription(RoadDescription& target, const RoadDescription& entered);

// Refuses a straight road whose field no luminaire of its arrangement reaches (its message);
// anything else the field would refuse, and a "Cross Road", is left to the calculation.
Status CheckRoadFieldReach(const RoadwaySettings& road, int lanes);

}  // namespace veltaro

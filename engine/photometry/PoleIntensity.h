#pragma once

#include <optional>
#include <string>

#include "engine/photometry/IESFileData.h"

namespace veltaro {

// Straight down (vertical angle 0) and straight up (180) of Type C photometry are each one
// direction, whichever plane they are listed in: a measured file gives every plane the same
// intensity there. A file whose planes disagree there by more than `tolerance` of the largest of
// them (synthetic or hand-edited tables) puts a stripe of another illuminance under every
// luminaire, along the plane the lookup takes. Nothing for a file that agrees, for Type A and B
// photometry and for a table without those angles; otherwise the text of a plausibility check,
// with the angle and the range of the intensities.
std::optional<std::string> PoleIntensityDisagreement(const IESFileData& data,
                                                     double tolerance = 0.01);

}  // namespace veltaro

#pragma once

#include <array>

#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/ContourLevels.h"

namespace veltaro {

// The band colours of the printed iso-lux diagram: paler neighbours than the screen's, so that
// every band stays apart on paper.
inline constexpr std::array<Rgb, kContourBandCount> PrintBandColours{
    colours::kRed,  colours::kYellow, colours::kOlive, colours::kLime,
    colours::kAqua, colours::kBlue,   colours::kBlack};

}  // namespace veltaro

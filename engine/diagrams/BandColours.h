#pragma once

#include <array>

#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/ContourLevels.h"

namespace veltaro {

// The colour of each band, 0 the brightest, wherever bands are drawn: the iso-lux diagram on
// screen and on paper, its legends, the editors' live contours and the road lighting's iso-lines.
// One table, so that a band reads the same in a window and in the report. The darker half (from
// band 3) is dark enough for the white labels written on it.
inline constexpr std::array<Rgb, kContourBandCount> kBandColours{
    colours::kRed,  colours::kYellow, colours::kLime, colours::kGreen,
    colours::kBlue, colours::kNavy,   colours::kBlack};

inline Rgb BandColour(int band) {
  return kBandColours[static_cast<std::size_t>(band)];
}

}  // namespace veltaro

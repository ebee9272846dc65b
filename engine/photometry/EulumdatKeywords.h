#pragma once

#include <string_view>

namespace veltaro {

// The user keywords (LM-63 lets a file add its own, starting with "_") in which an IES file
// written from a EULUMDAT file carries what IES has no field for, so that converting it back
// gives the same header instead of zeros. Each is at most 16 characters, as the keyword search
// reads them.
namespace eulumdat_keyword {
// Length, width and height of the luminaire, mm ("600 300 80").
inline constexpr std::string_view kLuminaireSize = "[_LUMINAIRESIZE]";
// The heights of the luminous area in the planes C0, C90, C180, C270, mm; IES keeps their mean.
inline constexpr std::string_view kAreaHeights = "[_AREAHEIGHTS]";
// The colour temperature and colour rendering of the first lamp set, as the file wrote them.
inline constexpr std::string_view kColourTemperature = "[_COLORTEMP]";
inline constexpr std::string_view kColourRendering = "[_CRI]";
// The ten stated direct ratios, for room indices 0.6 to 5.
inline constexpr std::string_view kDirectRatios = "[_DIRECTRATIOS]";
}  // namespace eulumdat_keyword

}  // namespace veltaro

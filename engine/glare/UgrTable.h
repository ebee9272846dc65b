#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/glare/Cie190Factors.h"
#include "engine/glare/GuthPositionIndex.h"

// The UGR table of a luminaire by the tabular method: the standard rooms seen by an observer at the
// middle of a wall, luminaires on a regular grid on the ceiling, the background luminance from
// the luminaire's flux through the method's factors.

namespace veltaro {

// The luminaires' plane above the eye, metres: the method's rooms are given in multiples of it.
inline constexpr double kUgrTableHeight = 2.0;
// The two spacing-to-height ratios the table is given for: the method's standard condition, and
// the closer spacing of older catalogues.
inline constexpr double kUgrSpacingStandard = 1.0;
inline constexpr double kUgrSpacingCatalogue = 0.25;

// The reflectance sets, ceiling / walls / floor in per cent, as the columns of the table.
inline constexpr std::array<std::string_view, 5> kUgrReflectances = {
    "70/50/20", "70/30/20", "50/50/20", "50/30/20", "30/30/20"};

// The standard rooms, X across and Y along the line of sight in multiples of H, in table order.
struct UgrRoomSize {
  int x;
  int y;
};
inline constexpr std::array<UgrRoomSize, 19> kUgrRooms = {{{2, 2},
                                                           {2, 3},
                                                           {2, 4},
                                                           {2, 6},
                                                           {2, 8},
                                                           {2, 12},
                                                           {4, 2},
                                                           {4, 3},
                                                           {4, 4},
                                                           {4, 6},
                                                           {4, 8},
                                                           {4, 12},
                                                           {8, 4},
                                                           {8, 6},
                                                           {8, 8},
                                                           {8, 12},
                                                           {12, 4},
                                                           {12, 6},
                                                           {12, 8}}};

// The luminaire's flux in the cones about its downward axis of pi/2, pi, 3 pi/2 and 2 pi sr
// (gamma up to 41.4, 60, 75.5 and 90 degrees) and above the horizontal, as fractions of its whole
// flux.
struct ConeFluxFractions {
  std::array<double, 4> cumulative{};
  double up = 0.0;
};

// The fractions of a Type C table, and its whole flux in lumens (LumenScale not applied).
ConeFluxFractions ConeFluxFractionsOf(const SlotPhotometry& file, double* totalFlux = nullptr);

// The background luminance of the method, cd/m^2: the indirect illuminance of the walls (between
// the luminaires' plane and the eye's, wall area 2 (X + Y) H) over pi. Of the `count` luminaires'
// flux F each, the floor takes sum F_GLi x cumulative_i directly, the walls the rest of the
// downward part and the ceiling the upward part; the transfer factors carry each to the walls.
double TabularBackgroundLuminance(const ConeFluxFractions& fractions, double luminaireFlux,
                                  int count, double xMetres, double yMetres, double height,
                                  const std::array<double, 4>& fgl, const TransferFactors& ft);

// Why the method does not apply to a file, or none: no luminous area, not Type C photometry,
// vertical angles not covering 0 to 90 degrees, steps coarser than 5 degrees in gamma or 15 in C,
// more than 65 % of the flux upwards, not symmetric about both main planes within 5 % of its peak.
std::optional<Message> UgrTableRefusal(const SlotPhotometry& file);

struct UgrTableRoom {
  int x = 0;  // in multiples of H
  int y = 0;
  std::array<double, 5> crosswise{};  // per reflectance set
  std::array<double, 5> endwise{};
};

struct UgrTable {
  double shr = kUgrSpacingStandard;
  double lampFlux = 0.0;  // F0, lumens: the flux the table holds for
  std::vector<UgrTableRoom> rooms;
};

// The table at spacing-to-height ratio `shr` for the file's own lamp flux: refused with
// UgrTableRefusal's message, or when a factor table lacks a room.
Result<UgrTable> ComputeUgrTable(const SlotPhotometry& file, double shr,
                                 const GuthPositionIndex& guth, const Cie190Factors& factors);

// What a table's reader does with another lamp flux, printed under every table.
inline constexpr std::string_view kUgrOtherFluxNote =
    "For a lamp flux F other than F0, add 8 log10(F / F0) to every value.";

// The table of the file at `shr` over the glare tables of the data folder: ComputeUgrTable's
// table or its refusal, or why a glare table cannot be read. The command line and the data sheet
// both take their table from here, so that the two cannot disagree.
Result<UgrTable> UgrTableOf(const SlotPhotometry& file, double shr = kUgrSpacingStandard);

// A value of the table as it is printed and drawn: one decimal, "-" where the formula gives none.
std::string UgrValueText(double ugr);

// The table's headline for a data sheet, the room most catalogues quote (4H x 8H, 70/50/20) at the
// standard spacing: "4H x 8H, 70/50/20, SHR 1: crosswise 19.3, endwise 18.7 (F0 = 3000 lm)", or
// why there is no table. Reads the glare tables of the data folder.
std::string UgrTableHeadline(const SlotPhotometry& file);
// The same of a table computed already.
std::string UgrTableHeadline(const UgrTable& table);

}  // namespace veltaro

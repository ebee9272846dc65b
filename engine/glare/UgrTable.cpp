#include "engine/glare/UgrTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

#include "engine/glare/UnifiedGlareRating.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/LuminousOpening.h"
#include "engine/photometry/PhotometricNames.h"
#include "engine/photometry/PointIlluminance.h"
#include "engine/photometry/ZonalLumens.h"

namespace veltaro {

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
// Angles written with rounding noise (89.999) still count as the angle meant.
constexpr double kAngleTolerance = 0.001;
constexpr double kMaxGammaStep = 5.0;
constexpr double kMaxCStep = 15.0;
constexpr double kMaxUpwardFraction = 0.65;
constexpr double kSymmetryTolerance = 0.05;  // of the peak intensity, root mean square over a plane

// The vertical angles bounding the cones of pi/2, pi, 3 pi/2 and 2 pi sr: cos gamma = 1 - n / 4.
const std::array<double, 4> kConeEdges = {std::acos(0.75) * kDeg, 60.0, std::acos(0.25) * kDeg,
                                          90.0};

Message Refused(const std::string& why) {
  return Message::Info("UGR cannot be calculated: " + why);
}

bool HasStepAbove(const std::vector<float>& angles, int count, double limit) {
  for (int k = 1; k < count; ++k)
    if (static_cast<double>(angles[static_cast<size_t>(k)]) - angles[static_cast<size_t>(k - 1)] >
        limit + kAngleTolerance)
      return true;
  return false;
}

// Each plane against its mirror images about C0-C180 and C90-C270, by the root mean square of the
// differences over the plane: a measured table is never exactly symmetric, and a single cell
// copied wrong (the published example luminaire's file has one: 161 cd where its three mirror
// images give 181) must not refuse a luminaire whose distribution the method fits.
bool SymmetricAboutBothPlanes(const SlotPhotometry& file) {
  if (file.Symmetry == 1 || file.Symmetry == 2) return true;  // the file holds one quadrant
  if (file.NumVertAngles == 0) return true;
  const float peak = *std::max_element(file.Candela.begin(), file.Candela.end());
  const double limit = kSymmetryTolerance * peak;
  for (int h = 0; h < file.NumHorzAngles; ++h) {
    const double C = file.HorzAngles[static_cast<size_t>(h)];
    double across = 0.0;  // squared differences from the mirror image about C0-C180
    double along = 0.0;   // and about C90-C270
    for (int v = 0; v < file.NumVertAngles; ++v) {
      const double gamma = file.VertAngles[static_cast<size_t>(v)];
      const double here = TypeCIntensity(file, gamma, C);
      const double a = here - TypeCIntensity(file, gamma, 360.0 - C);
      const double b = here - TypeCIntensity(file, gamma, 540.0 - C);
      across += a * a;
      along += b * b;
    }
    const double n = file.NumVertAngles;
    if (std::sqrt(across / n) > limit || std::sqrt(along / n) > limit) return false;
  }
  return true;
}

// The angles of the direction from a luminaire toward the eye: gamma from its downward axis and C
// counter-clockwise from its C0 axis, which points along (c0x, c0y) with C90 along (-c0y, c0x).
void AnglesTowardEye(double dx, double dy, double height, double c0x, double c0y, double& gamma,
                     double& C) {
  const double along0 = dx * c0x + dy * c0y;
  const double along90 = -dx * c0y + dy * c0x;
  gamma = std::atan2(std::hypot(dx, dy), height) * kDeg;
  C = std::atan2(along90, along0) * kDeg;
  if (C < 0.0) C += 360.0;
}

// Sum of L^2 omega / p^2 over the luminaires of a room of x by y (multiples of H) at spacing
// shr x H, the observer at the middle of the wall y = 0 looking along +y, the luminaires' C0 axis
// along (c0x, c0y).
double RoomSum(const SlotPhotometry& file, const LuminousOpening& opening,
               const GuthPositionIndex& guth, int x, int y, double shr, double c0x, double c0y) {
  const double H = kUgrTableHeight;
  const double spacing = shr * H;
  const int nx = static_cast<int>(std::lround(x / shr));
  const int ny = static_cast<int>(std::lround(y / shr));
  const double eyeX = 0.5 * x * H;
  double sum = 0.0;
  for (int j = 0; j < ny; ++j) {
    const double ly = (j + 0.5) * spacing;
    for (int i = 0; i < nx; ++i) {
      const double lx = (i + 0.5) * spacing;
      const GlareView view = ViewFromEye(eyeX, 0.0, 0.0, 0.0, 1.0, lx, ly, H);
      double gamma = 0.0, C = 0.0;
      AnglesTowardEye(eyeX - lx, -ly, H, c0x, c0y, gamma, C);
      sum +=
          GlareTermAt(guth, view, TypeCIntensity(file, gamma, C), opening.ProjectedArea(gamma, C));
    }
  }
  return sum;
}

}  // namespace

ConeFluxFractions ConeFluxFractionsOf(const SlotPhotometry& file, double* totalFlux) {
  ConeFluxFractions f;
  const double total = IntegratedLuminaireFlux(file);
  if (totalFlux) *totalFlux = total;
  if (!(total > 0.0)) return f;
  for (size_t k = 0; k < 4; ++k) f.cumulative[k] = ZonalLumens(file, 0.0, kConeEdges[k]) / total;
  f.up = ZonalLumens(file, 90.0, 180.0) / total;
  return f;
}

double TabularBackgroundLuminance(const ConeFluxFractions& fractions, double luminaireFlux,
                                  int count, double xMetres, double yMetres, double height,
                                  const std::array<double, 4>& fgl, const TransferFactors& ft) {
  double toFloor = 0.0;
  for (size_t k = 0; k < 4; ++k) toFloor += fgl[k] * fractions.cumulative[k];
  const double toWalls = fractions.cumulative[3] - toFloor;
  const double wallArea = 2.0 * (xMetres + yMetres) * height;
  const double wallFlux =
      count * luminaireFlux * (toFloor * ft.FW + toWalls * ft.WW1 + fractions.up * ft.CW);
  return wallFlux / wallArea / std::numbers::pi;
}

std::optional<Message> UgrTableRefusal(const SlotPhotometry& file) {
  if (!LuminousOpeningOf(file).HasArea()) return Refused("the file gives no luminous area");
  if (file.IsTypeB || file.PhotometricType == 3)
    return Refused("the method needs Type C photometry, the file gives " +
                   std::string(PhotometricTypeName(file.IsTypeB ? 2 : file.PhotometricType)));
  const int nV = file.NumVertAngles;
  if (nV < 2 || file.VertAngles.front() > kAngleTolerance ||
      file.VertAngles[static_cast<size_t>(nV - 1)] < 90.0 - kAngleTolerance)
    return Refused("the file's vertical angles do not cover 0 to 90 degrees");
  if (HasStepAbove(file.VertAngles, nV, kMaxGammaStep))
    return Refused("the file's vertical angles are more than 5 degrees apart");
  if (HasStepAbove(file.HorzAngles, file.NumHorzAngles, kMaxCStep))
    return Refused("the file's horizontal angles are more than 15 degrees apart");
  double total = 0.0;
  const ConeFluxFractions f = ConeFluxFractionsOf(file, &total);
  if (!(total > 0.0)) return Refused("the file's intensities give no light");
  if (f.up > kMaxUpwardFraction)
    return Refused("more than 65 % of the luminaire's flux goes upwards");
  if (!SymmetricAboutBothPlanes(file))
    return Refused(
        "the luminaire is not symmetric about its C0-C180 and C90-C270 planes within 5 % of its "
        "peak intensity");
  return std::nullopt;
}

Result<UgrTable> ComputeUgrTable(const SlotPhotometry& file, double shr,
                                 const GuthPositionIndex& guth, const Cie190Factors& factors) {
  if (auto refusal = UgrTableRefusal(file)) return std::move(*refusal);
  const LuminousOpening opening = LuminousOpeningOf(file);
  double flux = 0.0;
  const ConeFluxFractions fractions = ConeFluxFractionsOf(file, &flux);
  UgrTable table;
  table.shr = shr;
  table.lampFlux = static_cast<double>(file.NumLamps) * file.LumensPerLamp;
  const double H = kUgrTableHeight;
  for (const UgrRoomSize& size : kUgrRooms) {
    UgrTableRoom room;
    room.x = size.x;
    room.y = size.y;
    const int count = static_cast<int>(std::lround(size.x / shr) * std::lround(size.y / shr));
    const double roomIndex = static_cast<double>(size.x) * size.y / (size.x + size.y);
    const auto fgl = factors.Fgl(roomIndex);
    if (!fgl)
      return Message::Error("UGR cannot be calculated: the glare factor table has no room index " +
                            std::to_string(roomIndex));
    // Crosswise: the line of sight runs along the C0-C180 axis, across the luminaire's length
    // (C90-C270); endwise: along its length.
    const double crossSum = RoomSum(file, opening, guth, size.x, size.y, shr, 0.0, 1.0);
    const double endSum = RoomSum(file, opening, guth, size.x, size.y, shr, -1.0, 0.0);
    for (size_t r = 0; r < kUgrReflectances.size(); ++r) {
      const auto ft = factors.Ft(kUgrReflectances[r], size.x, size.y);
      if (!ft)
        return Message::Error("UGR cannot be calculated: the glare factor table has no room " +
                              std::to_string(size.x) + "H x " + std::to_string(size.y) + "H for " +
                              std::string(kUgrReflectances[r]));
      const double lb =
          TabularBackgroundLuminance(fractions, flux, count, size.x * H, size.y * H, H, *fgl, *ft);
      constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
      room.crosswise[r] = UnifiedGlareRating(lb, crossSum).value_or(kNone);
      room.endwise[r] = UnifiedGlareRating(lb, endSum).value_or(kNone);
    }
    table.rooms.push_back(room);
  }
  return table;
}

Result<UgrTable> UgrTableOf(const SlotPhotometry& file, double shr) {
  const auto guth = GuthPositionIndex::Load();
  if (!guth) return Message::Error("UGR cannot be calculated: " + guth.message().FullText());
  const auto factors = Cie190Factors::Load();
  if (!factors) return Message::Error("UGR cannot be calculated: " + factors.message().FullText());
  return ComputeUgrTable(file, shr, guth.value(), factors.value());
}

std::string UgrValueText(double ugr) {
  if (!std::isfinite(ugr)) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", ugr);
  return buf;
}

std::string UgrTableHeadline(const UgrTable& table) {
  constexpr UgrRoomSize kQuoted{4, 8};
  for (const UgrTableRoom& room : table.rooms) {
    if (room.x != kQuoted.x || room.y != kQuoted.y) continue;
    char buf[160];
    std::snprintf(buf, sizeof buf, "4H x 8H, %s, SHR %s: crosswise %s, endwise %s (F0 = %.0f lm)",
                  std::string(kUgrReflectances[0]).c_str(),
                  table.shr == kUgrSpacingStandard ? "1" : "0.25",
                  UgrValueText(room.crosswise[0]).c_str(), UgrValueText(room.endwise[0]).c_str(),
                  table.lampFlux);
    return buf;
  }
  return {};
}

std::string UgrTableHeadline(const SlotPhotometry& file) {
  const auto table = UgrTableOf(file, kUgrSpacingStandard);
  return table ? UgrTableHeadline(table.value()) : table.message().FullText();
}

}  // namespace veltaro

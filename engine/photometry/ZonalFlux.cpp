#include "engine/photometry/ZonalFlux.h"

#include <cmath>
#include <cstddef>

#include "engine/photometry/AngleTable.h"
#include "engine/photometry/PlaneWeight.h"
#include "engine/photometry/PointIlluminance.h"

namespace veltaro {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadPerDeg = kPi / 180.0;

// Files write their angles with rounding noise (4.9999); closer than this counts as equal.
constexpr double kAngleTolerance = 0.001;

bool SameAngle(double a, double b) {
  return std::fabs(a - b) <= kAngleTolerance;
}

int FindAngle(const SlotPhotometry& slot, double angle) {
  for (int i = 0; i < slot.NumVertAngles; ++i)
    if (SameAngle(slot.VertAngles[static_cast<std::size_t>(i)], angle)) return i;
  return -1;
}

bool HasAngleAbove90(const SlotPhotometry& slot) {
  for (int i = 0; i < slot.NumVertAngles; ++i)
    if (slot.VertAngles[static_cast<std::size_t>(i)] > 90.0 + kAngleTolerance) return true;
  return false;
}

// Mean intensity over the horizontal planes at vertical index v, times 2 pi.
double MeanTimesTwoPi(const SlotPhotometry& slot, int v) {
  const int nV = slot.NumVertAngles;
  double sum = 0.0;
  double weights = 0.0;
  for (int h = 0; h < slot.NumHorzAngles; ++h) {
    const double w = PlaneWeight(slot.Symmetry, slot.HorzAngles[static_cast<std::size_t>(h)]);
    sum += w * slot.Candela[static_cast<std::size_t>(h) * static_cast<std::size_t>(nV) +
                            static_cast<std::size_t>(v)];
    weights += w;
  }
  return weights > 0.0 ? sum * 2.0 * kPi / weights : 0.0;
}

// The luminaire's flux over its lamps' flux, both before LumenScale, which scales the two alike.
double LightOutputRatio(const SlotPhotometry& slot, const ZonalQuantities& zq) {
  if (slot.LumensFromIntensities || slot.Eulumdat.AbsolutePhotometry()) return 1.0;
  const double lamps = static_cast<double>(slot.NumLamps) * static_cast<double>(slot.LumensPerLamp);
  const double scale = static_cast<double>(slot.LumenScale);
  if (!(lamps > 0.0) || !(scale > 0.0)) return 1.0;
  const double ratio = zq.TotalFlux / scale / lamps;
  return std::isfinite(ratio) ? ratio : 1.0;
}

void ComputeTotals(ZonalQuantities& zq) {
  double down = 0.0;
  double up = 0.0;
  for (int k = 1; k <= 9; ++k) down += zq.ZoneFlux[static_cast<std::size_t>(k)];
  for (int k = 10; k <= 18; ++k) up += zq.ZoneFlux[static_cast<std::size_t>(k)];
  zq.TotalFlux = down + up;
  if (zq.TotalFlux > 0.0) {
    zq.DownFraction = down / zq.TotalFlux;
    zq.UpFraction = up / zq.TotalFlux;
  } else {
    zq.DownFraction = down;
    zq.UpFraction = up;
  }
}

}  // namespace

RoomGeometry RoomGeometryOf(const ProjectModel& model) {
  return {model.RoomLength, model.RoomWidth, model.CeilingHeight, model.WorkPlaneHeight,
          model.MaintainanceFactor};
}

void ComputeRoomQuantities(const RoomGeometry& room, const SlotPhotometry& data, int slot,
                           int luminaires, ZonalQuantities& zq) {
  zq.ZoneSlot = slot;
  const double length = room.Length;
  const double width = room.Width;
  zq.RoomCavityRatio = 5.0 * (static_cast<double>(room.CeilingHeight) - room.WorkPlaneHeight) *
                       (length + width) / (length * width);
  zq.RoomArea = length * width;
  zq.SlotLampFlux = static_cast<double>(data.NumLamps) * luminaires *
                    static_cast<double>(data.LumensPerLamp) * static_cast<double>(data.LumenScale) *
                    static_cast<double>(room.MaintainanceFactor);
}

void ComputeRoomQuantities(const ProjectModel& model, int slot, int luminaires,
                           ZonalQuantities& zq) {
  if (slot >= 1 && slot <= PhotometrySlots::kCount) {
    ComputeRoomQuantities(RoomGeometryOf(model), model.Slots[slot], slot, luminaires, zq);
    return;
  }
  // No slot: the room's own quantities, no lamps.
  ComputeRoomQuantities(RoomGeometryOf(model), SlotPhotometry{}, slot, 0, zq);
}

int TypeCountOf(const ProjectModel& model, int slot) {
  return slot >= 1 && slot < static_cast<int>(model.Counts.Count.size()) ? model.Counts[slot] : 0;
}

void ComputeRoomQuantities(const ProjectModel& model, int slot, ZonalQuantities& zq) {
  ComputeRoomQuantities(model, slot, TypeCountOf(model, slot), zq);
}

bool ComputeZonalFlux(const SlotPhotometry& slot, ZonalQuantities& zq) {
  zq.ZoneFlux.fill(0.0);
  zq.LightOutputRatio = 1.0;
  if (!TablesUsable(slot)) return false;
  const int nV = slot.NumVertAngles;
  const bool halfZones = nV >= 2 && SameAngle(slot.VertAngles[1], 2.5);
  for (int k = 1; k <= 18; ++k) {
    const double centre = 10.0 * k - 5.0;
    const int i = FindAngle(slot, centre);
    if (i < 0) {
      // A table that ends at 90 degrees belongs to a luminaire that emits only downwards.
      if (k == 10 && !HasAngleAbove90(slot)) {
        ComputeTotals(zq);
        zq.LightOutputRatio = LightOutputRatio(slot, zq);
        return true;
      }
      return false;
    }
    const double cosLower = std::cos(10.0 * (k - 1) * kRadPerDeg);
    const double cosUpper = std::cos(10.0 * k * kRadPerDeg);
    double flux = 0.0;
    if (halfZones) {
      if (i - 1 < 0 || i + 1 >= nV) return false;
      const double cosCentre = std::cos(centre * kRadPerDeg);
      flux = MeanTimesTwoPi(slot, i - 1) * (cosLower - cosCentre) +
             MeanTimesTwoPi(slot, i + 1) * (cosCentre - cosUpper);
    } else {
      flux = MeanTimesTwoPi(slot, i) * (cosLower - cosUpper);
    }
    zq.ZoneFlux[static_cast<std::size_t>(k)] = flux * static_cast<double>(slot.LumenScale);
  }
  ComputeTotals(zq);
  zq.LightOutputRatio = LightOutputRatio(slot, zq);
  return true;
}

double ZonalMultiplier(int zone, double rcr) {
  struct Constants {
    double a;
    double b;
  };
  static constexpr Constants kTable[10] = {
      {0.0, 0.0},    {0.0, 0.0},   {0.041, 0.98}, {0.07, 1.05}, {0.1, 1.12},
      {0.136, 1.16}, {0.19, 1.25}, {0.315, 1.25}, {0.64, 1.25}, {2.1, 0.8}};
  if (zone == 0 || zone == 1) return 1.0;
  // Zones above the horizontal send no light straight to the work plane.
  if (zone < 0 || zone > 9) return 0.0;
  const Constants& c = kTable[zone];
  return std::exp(-c.a * SignedPower(rcr, c.b));
}

double DirectRatio(const ZonalQuantities& zq) {
  const double downward = zq.TotalFlux * zq.DownFraction;
  if (downward == 0.0) return 0.0;
  double sum = 0.0;
  for (int z = 1; z <= 9; ++z)
    sum += ZonalMultiplier(z, zq.RoomCavityRatio) * zq.ZoneFlux[static_cast<std::size_t>(z)];
  return sum / downward;
}

}  // namespace veltaro

#include "engine/indoor/RoomPatches.h"

#include <algorithm>
#include <cmath>

namespace veltaro {

namespace {

struct FaceFrame {
  RoomFace face;
  int normalAxis;
  int normalSign;
  bool atHigh;  // the face lies at the lattice's last node along its normal axis
};

constexpr FaceFrame kFaces[kRoomFaceCount] = {
    {RoomFace::Floor, 2, 1, false},  {RoomFace::Ceiling, 2, -1, true},
    {RoomFace::WallY0, 1, 1, false}, {RoomFace::WallYLength, 1, -1, true},
    {RoomFace::WallX0, 0, 1, false}, {RoomFace::WallXWidth, 0, -1, true},
};

double Reflectance(const RadiosityRoom& room, RoomFace face) {
  const double rho = face == RoomFace::Floor     ? room.Floor
                     : face == RoomFace::Ceiling ? room.Ceiling
                                                 : room.Walls;
  // A room of reflectance 1 absorbs nothing, and its light would grow without end; the
  // configuration accepts 1, which counts as 0.99 here as in the zonal method.
  return std::isfinite(rho) ? std::clamp(rho, 0.0, kMaxReflectance) : 0.0;
}

int DivisionsOf(double extent, double size) {
  // Bounded before the conversion: the count only has to exceed what the patch limit allows.
  const double n = std::ceil(extent / size - 1e-9);
  return n < 1.0 ? 1 : n > kMaxRoomPatches ? kMaxRoomPatches + 1 : static_cast<int>(n);
}

}  // namespace

double AutomaticPatchSize(const RadiosityRoom& room) {
  const double h = room.CeilingHeight - (room.WorkPlaneReflects ? room.WorkPlaneHeight : 0.0);
  const double area = 2.0 * room.Width * room.Length + 2.0 * h * (room.Width + room.Length);
  return std::sqrt(area / kAutomaticRoomPatches);
}

RoomPatches MakeRoomPatches(const RadiosityRoom& room) {
  RoomPatches p;
  const double bottom = room.WorkPlaneReflects ? room.WorkPlaneHeight : 0.0;
  const std::array<double, 3> extent{room.Width, room.Length, room.CeilingHeight - bottom};
  if (!(room.CeilingHeight - room.WorkPlaneHeight > 0.0)) return p;
  for (double e : extent)
    if (!(e > 0.0) || !std::isfinite(e)) return p;
  double size = room.PatchSize > 0.0 && std::isfinite(room.PatchSize) ? room.PatchSize
                                                                      : AutomaticPatchSize(room);
  std::array<int, 3> n{};
  for (;;) {
    for (int a = 0; a < 3; ++a) n[a] = DivisionsOf(extent[a], size);
    const double count = 2.0 * (double(n[0]) * n[1] + double(n[1]) * n[2] + double(n[0]) * n[2]);
    if (count <= kMaxRoomPatches) break;
    size *= 1.05;
  }
  p.Divisions = n;
  for (int a = 0; a < 3; ++a) p.Step[a] = extent[a] / n[a];
  p.Origin = {0.0, 0.0, bottom};
  p.WorkPlane = room.WorkPlaneHeight;

  for (int f = 0; f < kRoomFaceCount; ++f) {
    const FaceFrame& frame = kFaces[f];
    p.FaceBegin[f] = p.Count();
    const int na = frame.normalAxis;
    const int u = na == 0 ? 1 : 0;  // the first in-plane axis
    const int v = na == 2 ? 1 : 2;
    const int plane = frame.atHigh ? n[na] : 0;
    for (int jv = 0; jv < n[v]; ++jv)
      for (int iu = 0; iu < n[u]; ++iu) {
        RoomPatch patch;
        patch.Face = frame.face;
        patch.NormalAxis = na;
        patch.NormalSign = frame.normalSign;
        patch.Low[na] = patch.High[na] = plane;
        patch.Low[u] = iu;
        patch.High[u] = iu + 1;
        patch.Low[v] = jv;
        patch.High[v] = jv + 1;
        patch.Area = p.Step[u] * p.Step[v];
        patch.Reflectance = Reflectance(room, frame.face);
        p.Patches.push_back(patch);
      }
  }
  p.FaceBegin[kRoomFaceCount] = p.Count();
  return p;
}

}  // namespace veltaro

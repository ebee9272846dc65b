#pragma once

#include <array>
#include <vector>

namespace veltaro {

// The room that the radiosity works in, x along the width, y along the length (both from the
// room's corner, as the plan draws them), z upwards: the empty room from its floor to its ceiling,
// the work plane only the plane of the grid, so that the light the floor and the walls below the
// work plane reflect is counted where it is. Or, with WorkPlaneReflects, the box above the work
// plane, whose lower face receives light and reflects it with the floor's reflectance, standing in
// for the floor below it as the zonal method's floor cavity does.
struct RadiosityRoom {
  double Width = 0.0;
  double Length = 0.0;
  double CeilingHeight = 0.0;
  double WorkPlaneHeight = 0.0;
  double Ceiling = 0.0;  // reflectances, 0 to 1
  double Walls = 0.0;
  double Floor = 0.0;
  // The edge of a patch, metres; 0 or less lets the patches follow the room (AutomaticPatchSize).
  double PatchSize = 0.0;
  bool WorkPlaneReflects = false;
};

// The six faces of the box. Walls are named by the plane they lie in.
enum class RoomFace { Floor, Ceiling, WallY0, WallYLength, WallX0, WallXWidth };
inline constexpr int kRoomFaceCount = 6;

// One patch: an axis-aligned rectangle on a face, its corners on the room's lattice of
// Divisions[axis] equal steps per axis. Along its normal axis Low == High, the lattice plane.
struct RoomPatch {
  RoomFace Face = RoomFace::Floor;
  int NormalAxis = 2;  // 0 x, 1 y, 2 z
  int NormalSign = 1;  // the normal points into the room: +1 along the axis, -1 against it
  std::array<int, 3> Low{};
  std::array<int, 3> High{};
  double Area = 0.0;
  double Reflectance = 0.0;
};

// The patches of a room and the lattice they lie on.
struct RoomPatches {
  std::array<int, 3> Divisions{};  // along x, y, z
  std::array<double, 3> Step{};    // metres per division
  std::array<double, 3> Origin{};  // the lattice node 0: (0, 0, the height of the lower face)
  double WorkPlane = 0.0;          // the height of the grid's plane
  std::vector<RoomPatch> Patches;
  // Patches of face f are [FaceBegin[f], FaceBegin[f + 1]); on each face they run along its
  // first in-plane axis fastest.
  std::array<int, kRoomFaceCount + 1> FaceBegin{};

  double Coordinate(int axis, int node) const { return Origin[axis] + node * Step[axis]; }
  int Count() const { return static_cast<int>(Patches.size()); }
};

// Patches that a dense exchange matrix of single-precision numbers keeps within about 36 MB.
inline constexpr int kMaxRoomPatches = 3000;
// The divisions of one axis: n along it take 2 n (m + k) patches with the m and k of the other
// two, at least 4 n, so kMaxRoomPatches keeps every axis within a quarter of it.
inline constexpr int kMaxAxisDivisions = kMaxRoomPatches / 4;
// The highest reflectance a patch takes.
inline constexpr double kMaxReflectance = 0.99;
// The patch count the automatic size aims at: the reflected light varies over a room's size,
// and a thousand patches leave less than 1 % of it to the patch size.
inline constexpr int kAutomaticRoomPatches = 1200;

// The edge of a patch that divides the box's surface into about kAutomaticRoomPatches squares.
double AutomaticPatchSize(const RadiosityRoom& room);

// The patches of `room`: each axis divided into equal steps no longer than the patch size (the
// automatic one when the room gives none), the size grown where the count would pass
// kMaxRoomPatches. An empty set for a box without volume.
RoomPatches MakeRoomPatches(const RadiosityRoom& room);

}  // namespace veltaro

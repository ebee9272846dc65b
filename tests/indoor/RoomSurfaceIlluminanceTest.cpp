#include "engine/indoor/RoomSurfaceIlluminance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/photometry/ZonalFlux.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

ReflectingRoom Room(float ceilingHeight, float walls, float ceiling, float floor) {
  ReflectingRoom room;
  room.Geometry = {6.0f, 4.0f, ceilingHeight, 0.7f, 1.0f};
  room.WallsReflectance = walls;
  room.CeilingReflectance = ceiling;
  room.FloorReflectance = floor;
  return room;
}

// The zonal quantities of `luminaires` luminaires of slot 1 in the room, their flux integrated.
ZonalQuantities ZonalOf(const ReflectingRoom& room, const SlotPhotometry& slot, int luminaires) {
  ZonalQuantities zq;
  ComputeRoomQuantities(room.Geometry, slot, 1, luminaires, zq);
  EXPECT_TRUE(ComputeZonalFlux(slot, zq));
  return zq;
}

// With no room cavity (the ceiling at the work plane) the walls take no light and the ceiling
// the light sent up plus that of the floor reflected back and forth:
// Ec = (pu + pd rf) / (1 - rc rf) x flux / area, an isotropic source sending half each way, pu
// and pd being fractions of the lamp lumens (the light output ratio times half).
TEST(RoomSurfaceIlluminance, WithoutARoomCavityTheCeilingTakesWhatIsSentUpAndReflected) {
  auto slots = std::make_unique<PhotometrySlots>();
  (*slots)[1] = testing::UniformSource();
  const ReflectingRoom room = Room(0.7f, 0.5f, 0.8f, 0.2f);
  const RoomSurfaceIlluminance s =
      ComputeRoomSurfaceIlluminance(room, *slots, CalcKind::IndoorPointByPoint, {3, 0, 0, 0});
  ZonalQuantities zq;
  ComputeRoomQuantities(room.Geometry, (*slots)[1], 1, 3, zq);
  ASSERT_GT(zq.SlotLampFlux, 0.0);
  ASSERT_EQ(zq.RoomArea, 24.0);
  ASSERT_TRUE(ComputeZonalFlux((*slots)[1], zq));
  const double perArea = zq.SlotLampFlux * zq.LightOutputRatio / 24.0;
  ASSERT_TRUE(s.Walls && s.Ceiling);
  EXPECT_NEAR(*s.Walls, 0.0, 1e-12);
  EXPECT_NEAR(*s.Ceiling, (0.5 + 0.5 * 0.2) / (1.0 - 0.8 * 0.2) * perArea, 1e-3 * perArea);
}

// Twice the luminaires light the surfaces twice as much; slots add up; a black surface has no
// figure, and a room without reflected light none at all.
TEST(RoomSurfaceIlluminance, AddsUpOverLuminairesAndSlots) {
  auto slots = std::make_unique<PhotometrySlots>();
  (*slots)[1] = testing::NarrowDownlight();
  (*slots)[2] = testing::UniformSource();
  const ReflectingRoom room = Room(2.7f, 0.5f, 0.7f, 0.2f);
  const auto of = [&](std::array<int, 4> n) {
    return ComputeRoomSurfaceIlluminance(room, *slots, CalcKind::IndoorPointByPoint, n);
  };
  const RoomSurfaceIlluminance one = of({2, 0, 0, 0});
  const RoomSurfaceIlluminance two = of({4, 0, 0, 0});
  const RoomSurfaceIlluminance other = of({0, 1, 0, 0});
  const RoomSurfaceIlluminance both = of({2, 1, 0, 0});
  ASSERT_TRUE(one.Walls && two.Walls && other.Walls && both.Walls);
  EXPECT_GT(*one.Walls, 0.0);
  EXPECT_NEAR(*two.Walls, 2.0 * *one.Walls, 1e-9 * *two.Walls);
  EXPECT_NEAR(*two.Ceiling, 2.0 * *one.Ceiling, 1e-9 * *two.Ceiling);
  EXPECT_NEAR(*both.Walls, *one.Walls + *other.Walls, 1e-9 * *both.Walls);
  EXPECT_NEAR(*both.Ceiling, *one.Ceiling + *other.Ceiling, 1e-9 * *both.Ceiling);

  const RoomSurfaceIlluminance black = ComputeRoomSurfaceIlluminance(
      Room(2.7f, 0.0f, 0.7f, 0.2f), *slots, CalcKind::IndoorPointByPoint, {2, 0, 0, 0});
  EXPECT_FALSE(black.Walls);
  EXPECT_TRUE(black.Ceiling);
  const RoomSurfaceIlluminance none = of({0, 0, 0, 0});
  EXPECT_FALSE(none.Walls || none.Ceiling);
}

// An uplight sends nothing straight onto the walls: all they take is reflected, by the method
// WEC / rw x flux / area with WEC = 2.5 / RCR x rw rc c1 c2 pu / ((1 - rw) (1 - rc) c0), pu the
// upward fraction of the lamp lumens.
TEST(RoomSurfaceIlluminance, WhatTheWallsTakeFromAnUplightIsAllReflected) {
  auto slots = std::make_unique<PhotometrySlots>();
  (*slots)[1] = testing::MakeTypeC(testing::Steps(0, 180, 5), {0.0f}, 1,
                                   [](double v, double) { return v > 90 ? 1000.0 : 0.0; });
  const double rw = 0.5, rc = 0.7, rf = 0.2;
  const ReflectingRoom room = Room(2.7f, float(rw), float(rc), float(rf));
  const RoomSurfaceIlluminance s =
      ComputeRoomSurfaceIlluminance(room, *slots, CalcKind::IndoorPointByPoint, {2, 0, 0, 0});
  const ZonalQuantities zq = ZonalOf(room, (*slots)[1], 2);
  ASSERT_NEAR(zq.DownFraction, 0.0, 1e-12);
  // RCR = 5 x 2.0 x (6 + 4) / 24.
  const double rcr = 5.0 * 2.0 * 10.0 / 24.0;
  const double f = 0.026 + 0.503 * std::exp(-0.27 * rcr) + 0.47 * std::exp(-0.119 * rcr);
  const double c1 = rcr * (1 - f * f) * (1 - rw) / (rcr * f * (1 - rw) + 2.5 * rw * (1 - f * f));
  const double c2 = (1 + f) * (1 - rc) / (1 + f * rc);
  const double c3 = (1 + f) * (1 - rf) / (1 + f * rf);
  const double c0 = c1 + c2 + c3;
  const double pu = zq.UpFraction * zq.LightOutputRatio;
  const double wec = 2.5 / rcr * rw * rc * c1 * c2 * pu / ((1 - rw) * (1 - rc) * c0);
  const double expected = wec / rw * zq.SlotLampFlux / 24.0;
  ASSERT_TRUE(s.Walls && s.WallsReflected);
  // The room's heights are single precision: the cavity ratio is 2.0 to within 1e-7.
  EXPECT_NEAR(*s.Walls, expected, 1e-6 * expected);
  EXPECT_NEAR(*s.WallsReflected, expected, 1e-6 * expected);
}

// A source sending light both ways: the reflected part is the walls' average less the direct
// light the method gives them, (1 - DR) pd x flux over the walls' area 2 x 2.0 x (6 + 4).
TEST(RoomSurfaceIlluminance, TheReflectedPartIsTheAverageLessTheDirectLight) {
  auto slots = std::make_unique<PhotometrySlots>();
  (*slots)[1] = testing::UniformSource();
  const ReflectingRoom room = Room(2.7f, 0.5f, 0.7f, 0.2f);
  const RoomSurfaceIlluminance s =
      ComputeRoomSurfaceIlluminance(room, *slots, CalcKind::IndoorPointByPoint, {3, 0, 0, 0});
  const ZonalQuantities zq = ZonalOf(room, (*slots)[1], 3);
  const double direct =
      (1.0 - DirectRatio(zq)) * zq.DownFraction * zq.LightOutputRatio * zq.SlotLampFlux / 40.0;
  ASSERT_GT(direct, 0.0);
  ASSERT_TRUE(s.Walls && s.WallsReflected);
  EXPECT_NEAR(*s.WallsReflected, *s.Walls - direct, 1e-6 * *s.Walls);
  EXPECT_GT(*s.WallsReflected, 0.0);
}

}  // namespace
}  // namespace veltaro

#include "engine/indoor/RoomSurfaceIlluminance.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace veltaro

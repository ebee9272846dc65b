#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/indoor/DirectPatchFlux.h"
#include "engine/indoor/FormFactors.h"
#include "engine/indoor/RadiosityInterReflections.h"
#include "engine/indoor/RadiositySolver.h"
#include "engine/indoor/ReflectedIlluminance.h"
#include "engine/indoor/RoomPatches.h"
#include "engine/indoor/RoomRadiosity.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/PointIlluminance.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/IndoorFixtures.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

using testing::Lum;
constexpr double kPi = std::numbers::pi;

AxisRectangle Rect(int axis, int sign, std::array<double, 3> low, std::array<double, 3> high) {
  return AxisRectangle{axis, sign, low, high};
}

// The handbook's values of the two classic configurations and of a parallel pair of unequal
// sides.
TEST(FormFactors, ClosedFormsOfTheHandbook) {
  const AxisRectangle floor = Rect(2, 1, {0, 0, 0}, {1, 1, 0});
  const struct {
    const char* what;
    AxisRectangle p, q;
    double expected;
  } cases[] = {
      {"opposite unit squares 1 apart", floor, Rect(2, -1, {0, 0, 1}, {1, 1, 1}), 0.19982},
      {"adjacent unit squares", floor, Rect(1, 1, {0, 0, 0}, {1, 0, 1}), 0.20004},
      {"adjacent, the other wall", floor, Rect(0, 1, {0, 0, 0}, {0, 1, 1}), 0.20004},
      {"1 x 1.5 pair 0.5 apart", Rect(2, 1, {0, 0, 0}, {1, 1.5, 0}),
       Rect(2, -1, {0, 0, 0.5}, {1, 1.5, 0.5}), 0.4756},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(RectangleFormFactor(c.p, c.q), c.expected, 5e-5) << c.what;
    // Reciprocity: A_p F_pq = A_q F_qp.
    EXPECT_NEAR(ExchangeArea(c.p, c.q), ExchangeArea(c.q, c.p), 1e-12) << c.what;
  }
  // Unequal and offset rectangles keep reciprocity, and coplanar ones exchange nothing.
  const AxisRectangle a = Rect(2, 1, {0.3, 0.1, 0}, {2.1, 0.9, 0});
  const AxisRectangle b = Rect(0, -1, {3.0, -0.5, 0.2}, {3.0, 0.4, 1.7});
  EXPECT_NEAR(ExchangeArea(a, b), ExchangeArea(b, a), 1e-12);
  EXPECT_GT(ExchangeArea(a, b), 0.0);
  EXPECT_EQ(ExchangeArea(floor, Rect(2, 1, {2, 0, 0}, {3, 1, 0})), 0.0);
}

// The corner formula of a horizontal element below the corner of a parallel rectangle a x b at
// height c: (A / sqrt(1 + A^2) atan(B / sqrt(1 + A^2)) + B / sqrt(1 + B^2) atan(A / sqrt(1 + B^2)))
// / 2 pi with A = a / c, B = b / c; and of a vertical one beside the corner of a wall strip.
TEST(FormFactors, PointToRectangle) {
  const auto corner = [](double A, double B) {
    const double sa = std::sqrt(1 + A * A);
    const double sb = std::sqrt(1 + B * B);
    return (A / sa * std::atan(B / sa) + B / sb * std::atan(A / sb)) / (2 * kPi);
  };
  const AxisRectangle ceiling = Rect(2, -1, {0, 0, 2}, {2, 3, 2});
  // Below the middle: four corner rectangles of 1 x 1.5 at height 2.
  EXPECT_NEAR(PointFormFactor({1, 1.5, 0}, {0, 0, 1}, ceiling), 4 * corner(0.5, 0.75), 1e-12);
  // Below a corner.
  EXPECT_NEAR(PointFormFactor({0, 0, 0}, {0, 0, 1}, ceiling), corner(1.0, 1.5), 1e-12);
  // Facing away sees nothing; a plane through the rectangle sees only its front half.
  EXPECT_EQ(PointFormFactor({1, 1.5, 0}, {0, 0, -1}, ceiling), 0.0);
  const AxisRectangle wall = Rect(1, -1, {0, 2, 0}, {2, 2, 2});
  const double whole = PointFormFactor({1, 0, 1}, {0, 1, 0}, wall);
  EXPECT_NEAR(PointFormFactor({1, 0, 1}, {0, 0, 1}, wall),
              PointFormFactor({1, 0, 1}, {0, 0, 1}, Rect(1, -1, {0, 2, 1}, {2, 2, 2})), 1e-12);
  // A vertical element facing the wall's middle: four corner rectangles of 1 x 1 at 2.
  EXPECT_NEAR(whole, 4 * corner(0.5, 0.5), 1e-12);
}

// Every patch of a closed box sees the rest of the box whole (closure), and the lattice tables
// give what the contour formula gives pair by pair.
TEST(FormFactors, PatchRowsCloseAndMatchThePairwiseForm) {
  RadiosityRoom room;
  room.Width = 5.0;
  room.Length = 3.5;
  room.CeilingHeight = 2.8;
  room.WorkPlaneHeight = 0.8;
  room.PatchSize = 0.6;
  const RoomPatches patches = MakeRoomPatches(room);
  const int n = patches.Count();
  ASSERT_GT(n, 100);
  const std::vector<float> f = PatchFormFactors(patches, 3);
  for (int i = 0; i < n; ++i) {
    double row = 0.0;
    for (int j = 0; j < n; ++j) row += f[static_cast<size_t>(i) * n + j];
    ASSERT_NEAR(row, 1.0, 2e-5) << "patch " << i;
  }
  for (int i = 0; i < n; i += 7)
    for (int j = 0; j < n; j += 5) {
      const double lattice = f[static_cast<size_t>(i) * n + j] * patches.Patches[i].Area;
      const double pairwise = ExchangeArea(PatchRectangle(patches, i), PatchRectangle(patches, j));
      ASSERT_NEAR(lattice, pairwise, 1e-6 * patches.Patches[i].Area) << i << " " << j;
      const double back = f[static_cast<size_t>(j) * n + i] * patches.Patches[j].Area;
      ASSERT_NEAR(lattice, back, 1e-6 * patches.Patches[i].Area) << i << " " << j;
    }
}

TEST(RoomPatches, FollowTheRoomAndTheSetting) {
  RadiosityRoom room;
  room.Width = 10.0;
  room.Length = 8.0;
  room.CeilingHeight = 3.0;
  room.WorkPlaneHeight = 0.8;
  const RoomPatches automatic = MakeRoomPatches(room);
  EXPECT_GT(automatic.Count(), kAutomaticRoomPatches / 2);
  EXPECT_LE(automatic.Count(), 2 * kAutomaticRoomPatches);
  room.PatchSize = 0.5;
  const auto area = [](const RoomPatches& patches) {
    double sum = 0.0;
    for (const RoomPatch& p : patches.Patches) sum += p.Area;
    return sum;
  };
  // From the floor to the ceiling, or from the work plane when it stands in for the floor.
  const RoomPatches set = MakeRoomPatches(room);
  EXPECT_EQ(set.Divisions, (std::array<int, 3>{20, 16, 6}));
  EXPECT_NEAR(area(set), 2 * 80.0 + 2 * 3.0 * 18.0, 1e-9);
  EXPECT_EQ(set.Origin[2], 0.0);
  room.WorkPlaneReflects = true;
  const RoomPatches above = MakeRoomPatches(room);
  EXPECT_EQ(above.Divisions, (std::array<int, 3>{20, 16, 5}));  // 2.2 m in steps of 0.44 m
  EXPECT_NEAR(area(above), 2 * 80.0 + 2 * 2.2 * 18.0, 1e-9);
  EXPECT_EQ(above.Origin[2], 0.8);
  room.WorkPlaneReflects = false;
  // Far too fine, in the office and in a long corridor: the count stays within the matrix's
  // limit and every axis within its own.
  room.PatchSize = 0.001;
  RadiosityRoom corridor{200.0, 1.0, 2.5, 0.0, 0.5, 0.5, 0.5, 0.001};
  for (const RadiosityRoom& r : {room, corridor}) {
    const RoomPatches fine = MakeRoomPatches(r);
    EXPECT_LE(fine.Count(), kMaxRoomPatches);
    EXPECT_GT(fine.Count(), kMaxRoomPatches / 2);
    for (int n : fine.Divisions) EXPECT_LE(n, kMaxAxisDivisions);
  }
  room.CeilingHeight = room.WorkPlaneHeight;  // no room above the work plane
  EXPECT_EQ(MakeRoomPatches(room).Count(), 0);
}

// Downwards the patches read the intensity the point formula reads.
TEST(DirectPatchFlux, IntensityTowardAgreesWithThePointFormula) {
  // A Type B floodlight too, its beam about its horizontal axis.
  const SlotPhotometry typeB = testing::MakeTable(
      testing::AngleRange(-90, 90, 5), testing::AngleRange(-90, 90, 10),
      [](double h, double v) { return 900.0 + 4.0 * h + 300.0 * std::cos(v * kPi / 180.0); }, true);
  for (const SlotPhotometry& slot : {testing::AsymmetricLuminaire(), typeB})
    for (bool cie : {false, true})
      for (float orientation : {0.0f, 30.0f, 135.0f}) {
        const LuminairePlacement lum = Lum(2.0f, 3.0f, 2.7f, 1, orientation);
        const IlluminanceOptions options{0.8, cie};
        for (const auto& [x, y] : {std::pair{2.5, 3.0}, {1.0, 4.5}, {3.7, 1.2}, {2.0, 3.0}}) {
          const double h = 2.7 - 0.7;
          const double dx = x - 2.0, dy = y - 3.0;
          const double d2 = dx * dx + dy * dy + h * h;
          const double e =
              IntensityToward(slot, lum, dx, dy, -h, options) * h / (d2 * std::sqrt(d2));
          const double expected = IndoorPointIlluminance(slot, lum, dx, 3.0 - y, 0.7, options);
          EXPECT_NEAR(e, expected, 1e-5 * expected) << x << " " << y;
        }
      }
}

// All the flux of a luminaire reaches the surfaces of a closed room, wherever it hangs: beside a
// wall, on the ceiling (its upward light goes into the ceiling around it), split in four.
TEST(DirectPatchFlux, TheSurfacesReceiveTheEmittedFlux) {
  RadiosityRoom room;
  room.Width = 6.0;
  room.Length = 4.0;
  room.CeilingHeight = 3.0;
  room.WorkPlaneHeight = 0.0;
  const RoomPatches patches = MakeRoomPatches(room);
  const SlotPhotometry slot = testing::AsymmetricLuminaire(0.8f, 0.8f);
  const double emitted = IntegratedLuminaireFlux(slot) * 0.9;
  const IlluminanceOptions options{0.9, true};
  for (const LuminairePlacement& lum :
       {Lum(3.0f, 2.0f, 1.5f, 1), Lum(0.3f, 3.9f, 2.0f, 1, 45.0f), Lum(2.0f, 1.0f, 3.0f, 1)}) {
    PatchLightSource source{&slot, lum, IndoorSplit{}};
    PatchLightSource split{&slot, lum, IndoorSplit{4, 0.2, 0.2, 0.25}};
    for (const PatchLightSource& s : {source, split}) {
      const std::vector<double> flux = DirectPatchFlux(patches, std::span(&s, 1), options, 2);
      double sum = 0.0;
      for (double v : flux) sum += v;
      EXPECT_NEAR(sum, emitted, 2e-3 * emitted)
          << lum.x << " " << lum.y << " " << lum.MountingHeight;
    }
  }
}

// A closed box lit by an isotropic source: every surface reflects rho of what it receives, and
// with closure the reflected flux is F rho / (1 - rho), whatever the distribution of the light.
TEST(Radiosity, ClosedBoxWithAnIsotropicSource) {
  const double flux = 10000.0;
  const SlotPhotometry iso = testing::MakeTypeC(testing::Steps(0, 180, 5), {0.0f}, 1,
                                                [&](double, double) { return flux / (4 * kPi); });
  const struct {
    double rho, expected;
  } cases[] = {{0.05, 5.48}, {0.5, 104.17}, {0.8, 416.67}, {0.95, 1979.0}};
  for (const auto& c : cases) {
    RadiosityRoom room{4.0, 4.0, 4.0, 0.0, c.rho, c.rho, c.rho, 0.0};
    const PatchLightSource s{&iso, Lum(2.0f, 2.0f, 2.0f, 1), IndoorSplit{}};
    RoomRadiosity r;
    NoProgress progress;
    ASSERT_TRUE(ComputeRoomRadiosity(room, std::span(&s, 1), {1.0, false}, r, progress));
    double reflected = 0.0, area = 0.0;
    for (int i = 0; i < r.Patches.Count(); ++i) {
      const RoomPatch& p = r.Patches.Patches[i];
      reflected += (r.Illuminance[i] - r.DirectFlux[i] / p.Area) * p.Area;
      area += p.Area;
    }
    EXPECT_NEAR(area, 96.0, 1e-9);
    EXPECT_NEAR(reflected / area, c.expected, 0.005 * c.expected) << c.rho;
    EXPECT_NEAR(r.EnteredFlux, flux, 1e-6 * flux);
    // Every face of the cube is alike.
    EXPECT_NEAR(r.Surfaces.Ceiling, r.Surfaces.Floor, 1e-6 * r.Surfaces.Floor);
    EXPECT_NEAR(r.Surfaces.Walls, r.Surfaces.Floor, 1e-6 * r.Surfaces.Floor);
    EXPECT_NEAR(r.Surfaces.Floor, flux / (96.0 * (1 - c.rho)), 0.005 * r.Surfaces.Floor);
  }
}

// A box whose every patch has the same exitance B lights every point of it with B, whatever the
// point's facing: the form factors of a closed surround add up to 1.
TEST(Radiosity, AUniformSurroundGivesItsExitanceEverywhere) {
  RadiosityRoom room{7.0, 5.0, 3.2, 0.8, 0.5, 0.5, 0.5, 0.7};
  const RoomPatches patches = MakeRoomPatches(room);
  const std::vector<double> b(static_cast<size_t>(patches.Count()), 100.0);
  auto grid = std::make_unique<LuxGrid>();
  NoProgress progress;
  ASSERT_TRUE(AddReflectedToGrid(patches, b, {7.0, 5.0, 40, 30}, *grid, progress));
  for (int j = 0; j < 30; ++j)
    for (int i = 0; i < 40; ++i) ASSERT_NEAR(grid->At(j, i), 100.0f, 1e-3) << i << " " << j;
  const double s = 1.0 / std::sqrt(3.0);
  for (const auto& [point, normal] :
       {std::pair{std::array{3.5, 2.5, 2.0}, std::array{0.0, 0.0, 1.0}},
        {std::array{0.5, 4.0, 1.2}, std::array{s, -s, s}},
        {std::array{6.0, 1.0, 1.6}, std::array{-1.0, 0.0, 0.0}}})
    EXPECT_NEAR(IndirectIlluminance(patches, b, point, normal), 100.0, 1e-6);
}

std::unique_ptr<ProjectModel> Office() {
  auto model = std::make_unique<ProjectModel>();
  model->RoomWidth = 10.0f;
  model->RoomLength = 8.0f;
  model->CeilingHeight = 3.0f;
  model->WorkPlaneHeight = 0.8f;
  model->CeilingReflectance = 0.7f;
  model->WallsReflectance = 0.5f;
  model->FloorReflectance = 0.2f;
  model->xCalcs = 40;
  model->yCalcs = 32;
  model->Slots[1] = testing::AsymmetricLuminaire(0.6f, 0.6f);
  model->InterReflections = InterReflectionModel::Radiosity;
  std::vector<LuminairePlacement> lums;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r)
      lums.push_back(Lum(1.25f + 2.5f * c, 1.33f + 2.67f * r, 3.0f, 1, 30.0f * r));
  testing::SetList(*model, CalcKind::IndoorPointByPoint, lums);
  return model;
}

TEST(Radiosity, ZeroReflectancesGiveTheDirectGrid) {
  auto model = Office();
  model->CeilingReflectance = model->WallsReflectance = model->FloorReflectance = 0.0f;
  NoProgress progress;
  const auto radiosity = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  model->DirectCalcsOnly = true;
  const auto direct = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(radiosity.ok() && direct.ok());
  for (int j = 0; j < 32; ++j)
    EXPECT_EQ(std::memcmp(radiosity.value().Grid->Row(j), direct.value().Grid->Row(j),
                          40 * sizeof(float)),
              0);
  ASSERT_TRUE(radiosity.value().Surfaces.has_value());
  EXPECT_GT(radiosity.value().Surfaces->Walls, 0.0);  // direct light only
  EXPECT_FALSE(direct.value().Surfaces.has_value());
}

// The reflected light raises every point, the sum of the flux on the work plane stays below what
// the fittings emit, and any number of threads gives the same bits.
TEST(Radiosity, OfficeGridAndSurfaces) {
  auto model = Office();
  NoProgress progress;
  const auto one = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress, 1);
  const auto three = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress, 3);
  model->DirectCalcsOnly = true;
  const auto direct = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress, 1);
  ASSERT_TRUE(one.ok() && three.ok() && direct.ok());
  for (int j = 0; j < 32; ++j) {
    EXPECT_EQ(std::memcmp(one.value().Grid->Row(j), three.value().Grid->Row(j), 40 * sizeof(float)),
              0);
    for (int i = 0; i < 40; ++i)
      EXPECT_GT(one.value().Grid->At(j, i), direct.value().Grid->At(j, i));
  }
  const SurfaceIlluminances& s = *one.value().Surfaces;
  EXPECT_EQ(std::memcmp(&s, &*three.value().Surfaces, sizeof s), 0);
  const double emitted = 12 * IntegratedLuminaireFlux(model->Slots[1]);
  EXPECT_LT(one.value().Statistics.Average * 80.0, emitted);
  // Every lumen reaches a surface of the closed room.
  EXPECT_NEAR(one.value().Radiosity->EnteredFlux, emitted, 2e-3 * emitted);
  // The walls, floor to ceiling, together are the area-weighted mean of the four.
  const double wx = 10.0 * 3.0, wy = 8.0 * 3.0;
  EXPECT_NEAR(s.Walls,
              (wx * (s.Wall[0] + s.Wall[1]) + wy * (s.Wall[2] + s.Wall[3])) / (2 * (wx + wy)),
              1e-9 * s.Walls);
  // A work plane that stands in for the floor averages what the grid averages.
  model->DirectCalcsOnly = false;
  model->RadiosityWorkPlaneReflects = true;
  const auto standIn = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress, 1);
  ASSERT_TRUE(standIn.ok());
  EXPECT_NEAR(standIn.value().Surfaces->Floor, standIn.value().Statistics.Average,
              0.03 * standIn.value().Statistics.Average);
}

// The reflected light at an eye comes from the same exitances as the grid's: on the work plane,
// facing up, the general polygon form gives what the grid's corner forms give.
TEST(Radiosity, IndirectIlluminanceAtAnyPointAgreesWithTheGrid) {
  auto model = Office();
  NoProgress progress;
  const auto full = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  model->DirectCalcsOnly = true;
  const auto direct = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(full.ok() && direct.ok() && full.value().Radiosity);
  const RoomRadiosity& r = *full.value().Radiosity;
  for (const auto& [i, j] : {std::pair{0, 0}, {20, 16}, {39, 5}, {7, 31}}) {
    const double x = (i + 0.5) * 10.0 / 40, y = (j + 0.5) * 8.0 / 32;
    const double reflected = double{full.value().Grid->At(j, i)} - direct.value().Grid->At(j, i);
    EXPECT_NEAR(r.IndirectIlluminance({x, y, 0.8}, {0, 0, 1}), reflected, 2e-4 * reflected)
        << i << " " << j;
  }
  // At an eye 1.2 m high looking along the room, the light comes from a wall, the ceiling and
  // the work plane: more than nothing, less than everything the room reflects toward a point.
  const double eye = r.IndirectIlluminance({5.0, 4.0, 1.2}, {1, 0, 0});
  EXPECT_GT(eye, 0.0);
  EXPECT_LT(eye, *std::max_element(r.Exitance.begin(), r.Exitance.end()));
}

// The work plane standing in for the floor, against the room down to its floor with the lower
// walls: the same when the work plane is the floor, within a few per cent of the reflected light
// above it.
TEST(Radiosity, TheWorkPlaneStandsInForTheFloorCavity) {
  auto model = Office();
  model->xCalcs = model->yCalcs = 20;
  std::vector<PatchLightSource> sources;
  const PlacementList& list = model->List(CalcKind::IndoorPointByPoint);
  for (int k = 0; k < list.Count; ++k)
    sources.push_back({&model->Slots[1], list[k],
                       SplitLuminaire(model->Slots[1], list[k], 3.0, model->WorkPlaneHeight)});
  const IlluminanceOptions options{1.0, false};
  const auto reflectedGrid = [&](bool workPlaneReflects) {
    RadiosityRoom room = RadiosityRoomOf(*model);
    room.WorkPlaneReflects = workPlaneReflects;
    RoomRadiosity r;
    NoProgress progress;
    EXPECT_TRUE(ComputeRoomRadiosity(room, sources, options, r, progress));
    auto grid = std::make_unique<LuxGrid>();
    EXPECT_TRUE(AddReflectedToGrid(r.Patches, r.Exitance, {10.0, 8.0, 20, 20}, *grid, progress));
    double sum = 0.0;
    for (int j = 0; j < 20; ++j)
      for (int i = 0; i < 20; ++i) sum += grid->At(j, i);
    return sum / 400.0;
  };
  model->WorkPlaneHeight = 0.0f;
  EXPECT_DOUBLE_EQ(reflectedGrid(true), reflectedGrid(false));
  model->WorkPlaneHeight = 0.8f;
  const double standIn = reflectedGrid(true);
  const double cavity = reflectedGrid(false);
  EXPECT_NEAR(standIn, cavity, 0.05 * cavity);
}

// Reflectances of 1, which the configuration accepts, count as 0.99: the light stays finite and
// the solver ends.
TEST(Radiosity, ReflectancesOfOneCountAsPointNineNine) {
  const double flux = 10000.0;
  const SlotPhotometry iso = testing::MakeTypeC(testing::Steps(0, 180, 5), {0.0f}, 1,
                                                [&](double, double) { return flux / (4 * kPi); });
  RadiosityRoom room{4.0, 4.0, 4.0, 0.0, 1.0, 1.0, 1.0, 1.0};
  const PatchLightSource s{&iso, Lum(2.0f, 2.0f, 2.0f, 1), IndoorSplit{}};
  RoomRadiosity r;
  NoProgress progress;
  ASSERT_TRUE(ComputeRoomRadiosity(room, std::span(&s, 1), {1.0, false}, r, progress));
  EXPECT_EQ(r.Patches.Count(), 96);
  EXPECT_LT(r.Iterations, 20000);
  // Everything the surfaces receive, direct and reflected: F / (A (1 - 0.99)).
  EXPECT_NEAR(r.Surfaces.Walls, flux / (96.0 * 0.01), 0.005 * flux / (96.0 * 0.01));
}

// A luminaire outside the room adds no light to its surfaces, and the result says so.
TEST(Radiosity, LuminairesOutsideTheRoomAreLeftOutWithAWarning) {
  auto model = Office();
  NoProgress progress;
  const auto inside = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  std::vector<LuminairePlacement> lums;
  const PlacementList& list = model->List(CalcKind::IndoorPointByPoint);
  for (int k = 0; k < list.Count; ++k) lums.push_back(list[k]);
  lums.push_back(Lum(25.0f, 4.0f, 3.0f, 1));
  testing::SetList(*model, CalcKind::IndoorPointByPoint, lums);
  const auto withOutside = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(inside.ok() && withOutside.ok());
  EXPECT_TRUE(inside.value().Warnings.empty());
  ASSERT_EQ(withOutside.value().Warnings.size(), 1u);
  EXPECT_NE(withOutside.value().Warnings[0].text.find("luminaire 13 at x 25 m"), std::string::npos);
  const SurfaceIlluminances& a = *inside.value().Surfaces;
  const SurfaceIlluminances& b = *withOutside.value().Surfaces;
  EXPECT_EQ(a.Ceiling, b.Ceiling);
  EXPECT_EQ(a.Walls, b.Walls);
  EXPECT_EQ(a.Floor, b.Floor);
}

// The gauge rises through the stages and a cancel stops the calculation between them.
TEST(Radiosity, ProgressRisesAndACancelStops) {
  auto model = Office();
  testing::RecordingProgress progress;
  ASSERT_TRUE(testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress).ok());
  const std::vector<int> percents = progress.PercentsOf("Calculating Inter-Reflections");
  ASSERT_GT(percents.size(), 5u);
  EXPECT_EQ(percents.front(), 0);
  EXPECT_EQ(percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  for (int after : {2, 4, 8}) {
    testing::RecordingProgress cancelling(static_cast<int>(progress.reports.size()) - after);
    const auto result = testing::Calculate(*model, CalcKind::IndoorPointByPoint, cancelling);
    ASSERT_FALSE(result.ok()) << after;
    EXPECT_EQ(result.message().text, kCalculationCancelled) << after;
  }
}

}  // namespace
}  // namespace veltaro

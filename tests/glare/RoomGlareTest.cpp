#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/glare/EyeIlluminance.h"
#include "engine/glare/RoomGlare.h"
#include "engine/glare/RoomGlareOfResult.h"
#include "engine/glare/RoomGlareText.h"
#include "engine/indoor/RoomRadiosity.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

constexpr double kPi = std::numbers::pi;

const GuthPositionIndex& Guth() {
  static const GuthPositionIndex table = GuthPositionIndex::Load().value();
  return table;
}

// 1000 cd in every direction from a sphere of 0.2 m: the same area, 0.01 pi m^2, from anywhere.
SlotPhotometry GlowingSphere() {
  SlotPhotometry d = testing::UniformSource();
  d.Width = d.Length = d.Height = -0.2f;
  return d;
}

TEST(EyeIlluminance, ConfigurationFactorsOfLargePlanesAndOfWhatLiesBehind) {
  // A vertical surface sees half of its half space above the horizontal and half below.
  const double big = 1e5;
  const double up = ConfigurationFactorToRectangle(0, 0, 1.2, 0, 1, -big, big, -big, big, 3.2);
  const double down = ConfigurationFactorToRectangle(0, 0, 1.2, 0, 1, -big, big, -big, big, 0.0);
  EXPECT_NEAR(up, 0.5, 1e-4);
  EXPECT_NEAR(down, 0.5, 1e-4);
  // Only what lies in front counts: a ceiling wholly behind the eye gives nothing.
  EXPECT_EQ(ConfigurationFactorToRectangle(0, 0, 1.2, 0, 1, -5, 5, -9, -1, 3.2), 0.0);
  // A ceiling as far above as a floor below looks the same.
  EXPECT_NEAR(ConfigurationFactorToRectangle(2, 0, 1.5, 0, 1, 0, 4, 0, 6, 3.0),
              ConfigurationFactorToRectangle(2, 0, 1.5, 0, 1, 0, 4, 0, 6, 0.0), 1e-12);
}

TEST(EyeIlluminance, AFiniteCeilingAgreesWithTheAreaIntegral) {
  // F = 1 / pi x integral of cos(t1) cos(t2) / r^2 over the rectangle; for an eye at the origin
  // looking along +y and a ceiling c above it, cos(t1) = y / r and cos(t2) = c / r. The midpoint
  // rule over 800 x 800 cells of a 3 m x 4 m ceiling 1.6 m up, lying 1 m to the left and ahead
  // of the eye from y = 0.
  const double c = 1.6;
  const int n = 800;
  const double x0 = -1.0, x1 = 2.0, y0 = 0.0, y1 = 4.0;
  const double dx = (x1 - x0) / n, dy = (y1 - y0) / n;
  double sum = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double x = x0 + (i + 0.5) * dx, y = y0 + (j + 0.5) * dy;
      const double r2 = x * x + y * y + c * c;
      sum += y * c / (r2 * r2) * dx * dy;
    }
  EXPECT_NEAR(ConfigurationFactorToRectangle(0, 0, 1.2, 0, 1, x0, x1, y0, y1, 1.2 + c), sum / kPi,
              1e-5);
  // Half of it behind the eye counts for nothing: the rectangle from y = -4 to 4 gives the same.
  EXPECT_NEAR(ConfigurationFactorToRectangle(0, 0, 1.2, 0, 1, x0, x1, -4.0, y1, 1.2 + c), sum / kPi,
              1e-5);
}

TEST(EyeIlluminance, AUniformlyBrightRoomGivesItsExitanceAtTheEye) {
  RoomExitances room{4.0, 6.0, 0.8, 2.8, 120.0, 120.0, 120.0};
  for (const GlareObserver& o : DefaultGlareObservers(4.0, 6.0))
    EXPECT_NEAR(IndirectEyeIlluminance(room, o.x, o.y, o.eyeHeight, o.dirX, o.dirY), 120.0, 1e-9)
        << o.name;
}

TEST(RoomGlare, OneLuminaireMatchesTheFormulaByHand) {
  // The eye at the middle of the top wall of a 4 m x 6 m room, 1.2 m high, looking down the
  // plan; the sphere 4 m ahead on the line of sight, 3.2 m high. R = 4, T = 0, H = 2: H/R 0.5,
  // p = 2.86; d^2 = 20. L^2 omega / p^2 = I^2 / (Ap d^2 p^2) = 1e6 / (0.01 pi x 20 x 2.86^2)
  // = 194573. Every surface with an exitance of 100 lm/m^2: E = 100 lx at the eye,
  // Lb = 100 / pi = 31.831 cd/m^2. UGR = 8 log10(0.25 / 31.831 x 194573) = 25.47.
  const SlotPhotometry sphere = GlowingSphere();
  const RoomExitances room{4.0, 6.0, 0.8, 2.8, 100.0, 100.0, 100.0};
  const GlareObserver eye{"Top wall", 2.0, 0.0, 1.2, 0.0, 1.0};
  const RoomGlare g =
      ComputeRoomGlare({{&sphere, 1.0, 2.0, 4.0, 3.2, 0.0}}, false, room, {eye}, Guth());
  ASSERT_TRUE(g.refused.empty()) << g.refused;
  ASSERT_EQ(g.observers.size(), 1u);
  const double sum = 1e6 / (0.01 * kPi * 20.0 * 2.86 * 2.86);
  EXPECT_NEAR(g.observers[0].backgroundLuminance, 100.0 / kPi, 1e-9);
  ASSERT_TRUE(g.observers[0].ugr.has_value());
  EXPECT_NEAR(*g.observers[0].ugr, 8.0 * std::log10(0.25 / (100.0 / kPi) * sum), 1e-4);
  EXPECT_NEAR(*g.observers[0].ugr, 25.47, 0.01);
  EXPECT_DOUBLE_EQ(*g.max, *g.observers[0].ugr);
}

TEST(RoomGlare, MoreLuminairesNeverLowerIt) {
  const SlotPhotometry sphere = GlowingSphere();
  const RoomExitances room{4.0, 6.0, 0.8, 2.8, 80.0, 60.0, 40.0};
  const auto observers = DefaultGlareObservers(4.0, 6.0);
  std::vector<GlareLuminaire> lums = {{&sphere, 1.0, 2.0, 3.0, 2.8, 0.0}};
  const RoomGlare one = ComputeRoomGlare(lums, false, room, observers, Guth());
  lums.push_back({&sphere, 1.0, 1.0, 1.5, 2.8, 0.0});
  lums.push_back({&sphere, 1.0, 3.0, 4.5, 2.8, 0.0});
  const RoomGlare three = ComputeRoomGlare(lums, false, room, observers, Guth());
  ASSERT_EQ(one.observers.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    ASSERT_TRUE(one.observers[k].ugr && three.observers[k].ugr) << observers[k].name;
    EXPECT_GE(*three.observers[k].ugr, *one.observers[k].ugr) << observers[k].name;
  }
}

TEST(RoomGlare, AFileWithoutALuminousAreaRefusesTheRating) {
  const SlotPhotometry point = testing::UniformSource();
  const RoomGlare g = ComputeRoomGlare({{&point, 1.0, 2.0, 3.0, 2.8, 0.0}}, false,
                                       RoomExitances{4, 6, 0.8, 2.8, 50, 50, 50},
                                       DefaultGlareObservers(4, 6), Guth());
  EXPECT_EQ(g.refused, "UGR cannot be calculated: the file gives no luminous area");
  EXPECT_TRUE(g.observers.empty());
  EXPECT_FALSE(g.max.has_value());
}

// A point-by-point room of 6 m x 8 m with six panels of 0.6 m x 0.6 m.
ProjectModel PanelRoom(float ceiling, float walls, float floor) {
  ProjectModel model;
  model.RoomWidth = 6.0f;
  model.RoomLength = 8.0f;
  model.CeilingHeight = 2.8f;
  model.WorkPlaneHeight = 0.8f;
  model.CeilingReflectance = ceiling;
  model.WallsReflectance = walls;
  model.FloorReflectance = floor;
  model.Slots[1] = testing::MakeTypeC(
      testing::Steps(0, 180, 5), {0.0f}, 1,
      [](double v, double) { return v < 90 ? 900.0 * std::cos(v * kPi / 180.0) : 0.0; }, 0.6f,
      0.6f);
  PlacementList& list = model.List(CalcKind::IndoorPointByPoint);
  int n = 0;
  for (float x : {1.5f, 4.5f})
    for (float y : {1.5f, 4.0f, 6.5f}) list.Items[static_cast<size_t>(n++)] = {x, y, 2.8f, 0, 0, 1};
  list.Count = static_cast<std::uint8_t>(n);
  model.Counts[1] = static_cast<std::uint8_t>(n);
  return model;
}

// The point-by-point room calculated as every front end calculates it.
Result<CalculationResult> Calculate(const ProjectModel& model) {
  NoProgress progress;
  auto request = BuildCalculationRequest(model, CalcKind::IndoorPointByPoint);
  if (!request) return request.message();
  return RunCalculationRequest(request.value(), progress, 1);
}

TEST(RoomGlare, HigherReflectancesLowerItInACalculatedRoom) {
  const ProjectModel light = PanelRoom(0.8f, 0.5f, 0.2f);
  const ProjectModel dark = PanelRoom(0.3f, 0.2f, 0.1f);
  const auto lightResult = Calculate(light);
  const auto darkResult = Calculate(dark);
  ASSERT_TRUE(lightResult.ok() && darkResult.ok());
  const RoomGlare a = RoomGlareOf(light, lightResult.value());
  const RoomGlare b = RoomGlareOf(dark, darkResult.value());
  ASSERT_TRUE(a.refused.empty()) << a.refused;
  ASSERT_EQ(a.observers.size(), 4u);
  ASSERT_EQ(b.observers.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    ASSERT_TRUE(a.observers[k].ugr && b.observers[k].ugr);
    EXPECT_GT(a.observers[k].backgroundLuminance, b.observers[k].backgroundLuminance);
    EXPECT_LT(*a.observers[k].ugr, *b.observers[k].ugr) << a.observers[k].observer.name;
  }
  EXPECT_LT(*a.max, *b.max);
  // The maintenance factor does not change the rating of the installation as new.
  ProjectModel maintained = light;
  maintained.MaintainanceFactor = 0.8f;
  const auto maintainedResult = Calculate(maintained);
  ASSERT_TRUE(maintainedResult.ok());
  EXPECT_NEAR(*RoomGlareOf(maintained, maintainedResult.value()).max, *a.max, 1e-4);
}

// With radiosity the background luminance is what the patches reflect onto each eye, as new, not
// the zonal model's estimate; in an office the zonal model overstates the reflected light, so the
// two differ.
TEST(RoomGlare, RadiosityGivesTheBackgroundLuminanceAtEachEye) {
  ProjectModel exact = PanelRoom(0.8f, 0.5f, 0.2f);
  exact.InterReflections = InterReflectionModel::Radiosity;
  exact.MaintainanceFactor = 0.8f;
  const ProjectModel zonal = PanelRoom(0.8f, 0.5f, 0.2f);
  const auto exactResult = Calculate(exact);
  const auto zonalResult = Calculate(zonal);
  ASSERT_TRUE(exactResult.ok() && zonalResult.ok());
  ASSERT_TRUE(exactResult.value().Radiosity);
  const RoomRadiosity& radiosity = *exactResult.value().Radiosity;
  const RoomGlare a = RoomGlareOf(exact, exactResult.value());
  const RoomGlare b = RoomGlareOf(zonal, zonalResult.value());
  ASSERT_EQ(a.observers.size(), 4u);
  ASSERT_EQ(b.observers.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    const GlareObserver& o = a.observers[k].observer;
    const double atEye =
        radiosity.IndirectIlluminance({o.x, o.y, o.eyeHeight}, {o.dirX, o.dirY, 0.0}) /
        static_cast<double>(exact.MaintainanceFactor);
    EXPECT_NEAR(a.observers[k].backgroundLuminance, atEye / kPi, 1e-9 * atEye) << o.name;
    EXPECT_GT(std::fabs(a.observers[k].backgroundLuminance - b.observers[k].backgroundLuminance),
              0.01 * b.observers[k].backgroundLuminance)
        << o.name;
  }
}

}  // namespace
}  // namespace veltaro

namespace veltaro {
namespace {

TEST(RoomGlare, PlacedObserversLookTheWayTheirDirectionSays) {
  const auto observers =
      PlacedGlareObservers({{1.0f, 2.0f, 0.0f, false}, {3.0f, 4.0f, 90.0f, true}});
  ASSERT_EQ(observers.size(), 2u);
  EXPECT_EQ(observers[0].name, "Observer 1");
  EXPECT_DOUBLE_EQ(observers[0].eyeHeight, kSeatedEyeHeight);
  // 0 looks toward the top of the plan, where y is smallest; 90 to the right.
  EXPECT_NEAR(observers[0].dirX, 0.0, 1e-12);
  EXPECT_NEAR(observers[0].dirY, -1.0, 1e-12);
  EXPECT_DOUBLE_EQ(observers[1].eyeHeight, kStandingEyeHeight);
  EXPECT_NEAR(observers[1].dirX, 1.0, 1e-12);
  EXPECT_NEAR(observers[1].dirY, 0.0, 1e-12);
}

TEST(RoomGlare, TheProjectsObserversFollowTheWallObservers) {
  ProjectModel room = PanelRoom(0.8f, 0.5f, 0.2f);
  room.GlareObservers = {{3.0f, 7.5f, 0.0f, true}};
  const auto result = Calculate(room);
  ASSERT_TRUE(result.ok());
  const RoomGlare g = RoomGlareOf(room, result.value());
  ASSERT_EQ(g.observers.size(), 5u);
  EXPECT_EQ(g.observers[4].observer.name, "Observer 1");
  EXPECT_DOUBLE_EQ(g.observers[4].observer.eyeHeight, 1.7);
  ASSERT_TRUE(g.observers[4].ugr.has_value());
  EXPECT_GE(*g.max, *g.observers[4].ugr);
  // The calculation's own line says the same as the project's rating of its result.
  EXPECT_EQ(result->GlareSummary, RoomGlareLine(g));
  EXPECT_NE(result->GlareSummary.find("Observer 1 "), std::string::npos) << result->GlareSummary;
}

}  // namespace
}  // namespace veltaro

namespace veltaro {
namespace {

TEST(RoomGlareLine, GivesTheLargestThenEachObserverOrTheReason) {
  RoomGlare g;
  EXPECT_EQ(RoomGlareLine(g), "");
  for (int k = 0; k < 8; ++k) {
    ObserverGlare o;
    o.observer.name = "Observer " + std::to_string(k + 1);
    if (k != 1) o.ugr = 15.0 + k + 0.04;
    g.observers.push_back(o);
  }
  g.max = 22.04;
  EXPECT_EQ(RoomGlareLine(g),
            "UGR: max 22.0 (Observer 1 15.0, Observer 2 -, Observer 3 17.0, Observer 4 18.0, "
            "Observer 5 19.0, Observer 6 20.0 and 2 more)");
  g.refused = "UGR cannot be calculated: the file gives no luminous area";
  EXPECT_EQ(RoomGlareLine(g), g.refused);
}

}  // namespace
}  // namespace veltaro

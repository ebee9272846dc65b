#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/outdoor/HorizontalGrid.h"
#include "engine/photometry/PointQuantities.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

// The custom area with two luminaires of the rotational fixture: 10 x 8 points over 30 m x 24 m,
// so the points lie at x = 1.5, 4.5, ... and y = 1.5, 4.5, ... from the origin (5, -2).
struct Scene {
  std::unique_ptr<ProjectModel> model = testing::NewModel(10, 8);
  OutdoorArea area{5.0f, -2.0f, 30.0f, 24.0f};
  Scene() {
    model->MaintainanceFactor = 0.8f;
    model->Slots[27] = testing::RotationalTable();
    PlacementList& list = model->List(CalcKind::CustomArea);
    testing::Append(list, Lum(12.0f, 6.0f, 9.0f, 0, 0, 27));
    testing::Append(list, Lum(28.0f, 15.0f, 6.0f, 0, 0, 27));
  }
  OutdoorGridInput Input(const PlacementList& list, const CalculationQuantity& q) const {
    OutdoorGridInput input = OutdoorGridInputOf(*model, list, list.Count, area);
    input.Quantity = q;
    return input;
  }
  std::unique_ptr<LuxGrid> Grid(const CalculationQuantity& q, int threads = 0) const {
    auto grid = std::make_unique<LuxGrid>();
    NoProgress progress;
    const PlacementList& list = model->List(CalcKind::CustomArea);
    EXPECT_TRUE(CalculateHorizontalGrid(Input(list, q), *grid, progress, threads));
    return grid;
  }
};

// Every quantity at every point against the plain formulas, the points at the grid's height and
// row 0 holding the top of the area; the camera's plane faces the camera from each point.
TEST(QuantityGrid, OutdoorPointsTakeThePlainFormulasAtTheirHeight) {
  const Scene scene;
  struct Case {
    const char* spelling;
    std::optional<double> height;
    double expectedHeight;
  };
  for (const Case& c :
       {Case{"cylindrical", std::nullopt, 1.5}, Case{"vertical:30", 1.0, 1.0},
        Case{"semicylindrical:-90", std::nullopt, 1.5}, Case{"hemispherical", 2.0, 2.0},
        Case{"camera:20,-30,12", std::nullopt, 1.5}, Case{"horizontal", 1.5, 1.5}}) {
    SCOPED_TRACE(c.spelling);
    Result<CalculationQuantity> q = ParseQuantity(c.spelling);
    ASSERT_TRUE(q);
    q->Height = c.height;
    EXPECT_EQ(QuantityPlaneHeight(q.value(), false, 0.0), c.expectedHeight);
    const auto grid = scene.Grid(q.value());
    const PlacementList& list = scene.model->List(CalcKind::CustomArea);
    for (int j = 0; j < 8; ++j) {
      for (int i = 0; i < 10; ++i) {
        const double x = 5.0 + 1.5 + 3.0 * i, y = -2.0 + 22.5 - 3.0 * j, z = c.expectedHeight;
        double expected = 0.0;
        for (int k = 0; k < list.Count; ++k) {
          const double dx = list[k].x - x, dy = list[k].y - y, dz = list[k].MountingHeight - z;
          const double gamma = std::atan2(std::hypot(dx, dy), dz) * testing::kDeg;
          const double I = testing::RotationalIntensity(gamma);
          PointQuantities p;
          p.Add(I, dx, dy, dz, q->AzimuthDeg);
          switch (q->Kind) {
            case CalculatedQuantity::CylindricalIlluminance:
              expected += p.Ez;
              break;
            case CalculatedQuantity::VerticalIlluminance:
              expected += p.Ev;
              break;
            case CalculatedQuantity::SemiCylindricalIlluminance:
              expected += p.Esc;
              break;
            case CalculatedQuantity::HemisphericalIlluminance:
              expected += p.Ehs;
              break;
            case CalculatedQuantity::HorizontalIlluminance:
              expected += p.Eh;
              break;
            default: {
              const auto n = FacingNormal(q.value(), x, y, z);
              expected += FacingPlaneIlluminance(I, dx, dy, dz, n[0], n[1], n[2]);
            }
          }
        }
        expected *= 0.8;
        EXPECT_NEAR(grid->At(j, i), expected, 1e-5 * expected + 1e-9)
            << "row " << j << " col " << i;
      }
    }
  }
}

TEST(QuantityGrid, OutdoorGridIsTheSameOnOneThreadAndMany) {
  const Scene scene;
  for (const char* spelling : {"cylindrical", "camera:0,0,10", "cylindrical-four-way:15"}) {
    const CalculationQuantity q = ParseQuantity(spelling).value();
    const auto one = scene.Grid(q, 1);
    const auto many = scene.Grid(q, 4);
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < 10; ++i) ASSERT_EQ(one->At(j, i), many->At(j, i)) << spelling;
  }
}

// The roadway and the building exterior have their own quantities; asking them for another is
// refused rather than silently answered with theirs.
TEST(QuantityGrid, RoadwayAndBuildingRefuseAnotherQuantity) {
  auto model = testing::NewModel(10, 10);
  for (const CalcKind kind : {CalcKind::Roadway, CalcKind::BuildingExterior}) {
    testing::Append(model->List(kind), Lum(1.0f, 1.0f, 8.0f, 0, 0, Info(kind).firstSlot));
    CalculationAnswers answers;
    answers.Quantity = ParseQuantity("cylindrical").value();
    const Result<CalculationRequest> request = BuildCalculationRequest(*model, kind, answers);
    ASSERT_FALSE(request);
    EXPECT_EQ(request.message().text, kQuantityNotOffered);
  }
}

}  // namespace
}  // namespace veltaro

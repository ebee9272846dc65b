#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

// The request a front end builds with `quantity` as its answer, run on two threads.
Result<CalculationResult> RunAsked(const ProjectModel& model, CalcKind kind,
                                   std::optional<CalculationQuantity> quantity) {
  CalculationAnswers answers;
  answers.Quantity = quantity;
  const Result<CalculationRequest> request = BuildCalculationRequest(model, kind, answers);
  if (!request) return request.message();
  NoProgress progress;
  return RunCalculationRequest(request.value(), progress, 2);
}

// Under one luminaire Ez / Eh = (I sin(eps) / (pi D^2)) / (I cos(eps) / D^2) = r / (pi h) at a
// point r beside it and h below it, whatever its intensity.
TEST(QuantityRequest, ACylindricalCalculationGivesTheModellingIndexBesideItsGrid) {
  auto model = testing::NewModel(10, 10);
  model->Slots[27] = testing::RotationalTable();
  testing::Append(model->List(CalcKind::CustomArea), testing::Lum(4.0f, 7.0f, 6.5f, 0, 0, 27));
  model->Custom.Width = 20.0f;
  model->Custom.Length = 20.0f;
  CalculationQuantity q;
  q.Kind = CalculatedQuantity::CylindricalIlluminance;
  const Result<CalculationResult> r = RunAsked(*model, CalcKind::CustomArea, q);
  ASSERT_TRUE(r) << r.message().text;
  ASSERT_TRUE(r->Modelling.has_value());
  double lo = 1e9, hi = 0.0, sum = 0.0;
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i) {
      const double x = 1.0 + 2.0 * i, y = 19.0 - 2.0 * j;
      const double ratio = std::hypot(x - 4.0, y - 7.0) / (std::acos(-1.0) * (6.5 - 1.5));
      lo = std::min(lo, ratio);
      hi = std::max(hi, ratio);
      sum += ratio;
    }
  EXPECT_NEAR(r->Modelling->Min, lo, 1e-5 * lo);
  EXPECT_NEAR(r->Modelling->Max, hi, 1e-5 * hi);
  EXPECT_NEAR(r->Modelling->Average, sum / 100.0, 1e-5 * sum / 100.0);
  // The horizontal illuminance has none.
  const Result<CalculationResult> h = RunAsked(*model, CalcKind::CustomArea, std::nullopt);
  ASSERT_TRUE(h);
  EXPECT_FALSE(h->Modelling.has_value());
}

// A kind's stored quantity is what its request calculates unless the front end answers another.
TEST(QuantityRequest, TheProjectsQuantityUnlessAnswered) {
  auto model = testing::NewModel(10, 10);
  model->Slots[27] = testing::RotationalTable();
  testing::Append(model->List(CalcKind::CustomArea), testing::Lum(4.0f, 7.0f, 6.5f, 0, 0, 27));
  model->Custom.Width = 20.0f;
  model->Custom.Length = 20.0f;
  model->QuantityOf(CalcKind::CustomArea) = ParseQuantity("vertical:45").value();
  const Result<CalculationRequest> stored = BuildCalculationRequest(*model, CalcKind::CustomArea);
  ASSERT_TRUE(stored) << stored.message().text;
  EXPECT_EQ(QuantitySpelling(stored->Quantity), "vertical:45");
  CalculationAnswers answers;
  answers.Quantity = ParseQuantity("hemispherical").value();
  const Result<CalculationRequest> answered =
      BuildCalculationRequest(*model, CalcKind::CustomArea, answers);
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->Quantity.Kind, CalculatedQuantity::HemisphericalIlluminance);
  NoProgress progress;
  const Result<CalculationResult> r = RunCalculationRequest(answered.value(), progress, 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->CalcCaption,
            "Custom Horizontal Area (Outdoor) - Hemispherical Illuminance at 1.5 m");
  EXPECT_EQ(r->PlaneHeight, 1.5);
}

}  // namespace
}  // namespace veltaro

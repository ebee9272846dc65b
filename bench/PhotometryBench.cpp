#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/photometry/PointEvaluator.h"
#include "engine/photometry/PointIlluminance.h"

namespace veltaro {
namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

std::vector<float> Angles(double first, double step, int count) {
  std::vector<float> angles;
  for (int k = 0; k < count; ++k) angles.push_back(static_cast<float>(first + k * step));
  return angles;
}

template <class Intensity>
SlotPhotometry Table(std::vector<float> vert, std::vector<float> horz, bool typeB, int symmetry,
                     Intensity intensity) {
  SlotPhotometry slot;
  slot.FileName = "synthetic.ies";
  slot.IsTypeB = typeB;
  slot.NumVertAngles = static_cast<int>(vert.size());
  slot.NumHorzAngles = static_cast<int>(horz.size());
  slot.Symmetry = symmetry;
  for (float h : horz)
    for (float v : vert) slot.Candela.push_back(static_cast<float>(intensity(h, v)));
  slot.VertAngles = std::move(vert);
  slot.HorzAngles = std::move(horz);
  return slot;
}

// An asymmetric downlight with a little uplight: 181 vertical angles (1 degree) by 73 horizontal
// planes (5 degrees, 0 to 360).
SlotPhotometry TypeCFullCircle() {
  return Table(Angles(0, 1, 181), Angles(0, 5, 73), false, 0, [](double c, double g) {
    const double down = g < 90 ? std::pow(std::cos(g * kRad), 1.5) : 0.0;
    return 4000.0 * down * (1.0 + 0.3 * std::cos(c * kRad)) + 50.0;
  });
}

// The same luminaire tabulated in 0.5 degree steps to 20 degrees and 2.5 degree steps beyond, as
// narrow-beam files do: the vertical angles must be searched.
SlotPhotometry TypeCStepped() {
  std::vector<float> vert = Angles(0, 0.5, 40);
  const std::vector<float> rest = Angles(20, 2.5, 65);
  vert.insert(vert.end(), rest.begin(), rest.end());
  return Table(std::move(vert), Angles(0, 5, 73), false, 0, [](double c, double g) {
    const double down = g < 90 ? std::pow(std::cos(g * kRad), 1.5) : 0.0;
    return 4000.0 * down * (1.0 + 0.3 * std::cos(c * kRad)) + 50.0;
  });
}

// A floodlight, 45 x 45 angles of 4 degrees from -88 to 88.
SlotPhotometry TypeBFloodlight() {
  return Table(Angles(-88, 4, 45), Angles(-88, 4, 45), true, 0, [](double h, double v) {
    return 30000.0 * std::exp(-(h * h + 0.5 * v * v) / (2.0 * 20.0 * 20.0));
  });
}

constexpr int kSide = 100;  // points per side of the grid evaluated per iteration

// Points spread over 60 m x 60 m around (or, for the floodlight, in front of) the luminaire.
template <class Evaluate>
void RunGrid(benchmark::State& state, double y0, Evaluate evaluate) {
  double xs[kSide];
  double ys[kSide];
  for (int k = 0; k < kSide; ++k) {
    xs[k] = -30.0 + 60.0 * (k + 0.5) / kSide;
    ys[k] = y0 + 60.0 * (k + 0.5) / kSide;
  }
  for (auto _ : state) {
    float sum = 0.0f;
    for (double Y : ys)
      for (double X : xs) sum += evaluate(X, Y);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

LuminairePlacement Lum(float height, float orientation, float tilt) {
  LuminairePlacement lum;
  lum.MountingHeight = height;
  lum.Orientation = orientation;
  lum.Tilt = tilt;
  return lum;
}

void BM_TypeCFullCircle_Literal(benchmark::State& state) {
  const SlotPhotometry slot = TypeCFullCircle();
  const LuminairePlacement lum = Lum(8.0f, 30.0f, 0.0f);
  const IlluminanceOptions options{0.8, false};
  RunGrid(state, -30.0,
          [&](double X, double Y) { return HorizontalPointIlluminance(slot, lum, X, Y, options); });
}
BENCHMARK(BM_TypeCFullCircle_Literal);

void BM_TypeCFullCircle_Evaluator(benchmark::State& state) {
  const SlotPhotometry slot = TypeCFullCircle();
  const PointEvaluator evaluator(slot, Lum(8.0f, 30.0f, 0.0f),
                                 PointEvaluator::Plane::OutdoorHorizontal, 0.0, {0.8, false});
  RunGrid(state, -30.0, [&](double X, double Y) { return evaluator.Evaluate(X, Y); });
}
BENCHMARK(BM_TypeCFullCircle_Evaluator);

void BM_TypeCSearchedVertical_Evaluator(benchmark::State& state) {
  const SlotPhotometry slot = TypeCStepped();
  const PointEvaluator evaluator(slot, Lum(8.0f, 30.0f, 0.0f),
                                 PointEvaluator::Plane::OutdoorHorizontal, 0.0, {0.8, false});
  RunGrid(state, -30.0, [&](double X, double Y) { return evaluator.Evaluate(X, Y); });
}
BENCHMARK(BM_TypeCSearchedVertical_Evaluator);

void BM_TypeBFloodlight_Literal(benchmark::State& state) {
  const SlotPhotometry slot = TypeBFloodlight();
  const LuminairePlacement lum = Lum(12.0f, 20.0f, 55.0f);
  const IlluminanceOptions options{0.8, false};
  RunGrid(state, 0.0,
          [&](double X, double Y) { return HorizontalPointIlluminance(slot, lum, X, Y, options); });
}
BENCHMARK(BM_TypeBFloodlight_Literal);

void BM_TypeBFloodlight_Evaluator(benchmark::State& state) {
  const SlotPhotometry slot = TypeBFloodlight();
  const PointEvaluator evaluator(slot, Lum(12.0f, 20.0f, 55.0f),
                                 PointEvaluator::Plane::OutdoorHorizontal, 0.0, {0.8, false});
  RunGrid(state, 0.0, [&](double X, double Y) { return evaluator.Evaluate(X, Y); });
}
BENCHMARK(BM_TypeBFloodlight_Evaluator);

}  // namespace
}  // namespace veltaro

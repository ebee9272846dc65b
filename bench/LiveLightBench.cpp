// The editors' live light: from a moved luminaire to a drawn iso-lux picture, for 100 aimed
// floodlights over a 60 x 40 m area on 2 threads, at 100 x 100 and 500 x 500 points, and the
// coarse picture that follows the pointer during a drag; and to the iso-lux lines alone, which is
// what the editors draw over their plans. The floodlight table is built here.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/ProjectModel.h"
#include "engine/diagrams/ContourSegments.h"
#include "engine/diagrams/GridView.h"
#include "engine/editors/LiveLight.h"
#include "render/RenderDiagram.h"

namespace veltaro {
namespace {

// Text in the picture needs Qt's fonts, which need an application.
void EnsureApplication() {
  if (QGuiApplication::instance()) return;
  static int argc = 1;
  static char name[] = "veltaro_bench";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(argc, argv);
}

// Symmetric beam of about 24 degrees to half peak, horizontal and vertical -44 to 44.
SlotPhotometry Floodlight() {
  SlotPhotometry s;
  s.FileName = "flood.ies";
  s.IsTypeB = true;
  s.PhotometricType = 2;
  for (int k = 0; k < 45; ++k) {
    s.VertAngles.push_back(static_cast<float>(-44 + 2 * k));
    s.HorzAngles.push_back(static_cast<float>(-44 + 2 * k));
  }
  s.NumVertAngles = s.NumHorzAngles = 45;
  s.Symmetry = 0;
  for (float H : s.HorzAngles)
    for (float V : s.VertAngles)
      s.Candela.push_back(
          static_cast<float>(120000.0 * std::exp(-(H * H + V * V) / 200.0) + 400.0));
  s.LumenScale = 1.0f;
  return s;
}

std::unique_ptr<ProjectModel> Field(int points) {
  auto model = std::make_unique<ProjectModel>();
  model->xCalcs = model->yCalcs = points;
  model->Custom = {60.0f, 40.0f};
  model->Slots[27] = Floodlight();
  PlacementList& list = model->List(CalcKind::CustomArea);
  // Ten masts of ten along the long sides, aimed across the area.
  for (int i = 0; i < 100; ++i) {
    LuminairePlacement& p = list[i];
    const bool south = i % 2 == 0;
    p.x = 3.0f + 6.0f * static_cast<float>(i / 10);
    p.y = south ? -2.0f : 42.0f;
    p.MountingHeight = 18.0f;
    p.Orientation = south ? 0.0f : 180.0f;
    p.Tilt = 40.0f + static_cast<float>(i % 10);
    p.Slot = 27;
  }
  list.Count = 100;
  return model;
}

// One luminaire moved to and fro, and the live light of each move handed to `draw`.
template <class Draw>
void MovedTo(benchmark::State& state, LiveDetail detail, Draw draw) {
  auto model = Field(static_cast<int>(state.range(0)));
  LuminairePlacement& moved = model->List(CalcKind::CustomArea)[37];
  LiveGeneration changes;
  float step = 0.1f;
  for (auto _ : state) {
    moved.x += step;
    step = -step;
    const Result<CalculationRequest> request =
        LiveLightRequest(*model, CalcKind::CustomArea, detail);
    draw(RunLiveLight(request.value(), changes, changes.Next(), 2).value());
  }
}

void MovedToPicture(benchmark::State& state, LiveDetail detail) {
  EnsureApplication();
  MovedTo(state, detail, [](const CalculationResult& result) {
    const Result<QImage> picture =
        render::RenderDiagram(result, DiagramKind::IsoLux, QSize(800, 560), {});
    benchmark::DoNotOptimize(picture.value().constBits());
  });
}

// What the editors themselves draw: the iso-lux lines over the plan, without the diagram's
// picture.
void MovedToLines(benchmark::State& state, LiveDetail detail) {
  MovedTo(state, detail, [](const CalculationResult& result) {
    const std::optional<GridView> grid = DrawableGrid(result);
    const std::vector<ContourSegment> lines =
        ContourSegments(*grid, ContourLevels(result.Statistics.Max));
    benchmark::DoNotOptimize(lines.data());
  });
}

void BM_LiveLightLines(benchmark::State& state) {
  MovedToLines(state, LiveDetail::Full);
}
void BM_LiveLightCoarseLines(benchmark::State& state) {
  MovedToLines(state, LiveDetail::Coarse);
}

void BM_LiveLightFull(benchmark::State& state) {
  MovedToPicture(state, LiveDetail::Full);
}
void BM_LiveLightCoarse(benchmark::State& state) {
  MovedToPicture(state, LiveDetail::Coarse);
}

BENCHMARK(BM_LiveLightFull)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LiveLightCoarse)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LiveLightLines)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LiveLightCoarseLines)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veltaro

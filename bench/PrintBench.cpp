// The printed report at printer resolution: the iso-lux page of the largest grid (500 x 500
// points) drawn into a PDF page of A4 at 1200 dpi, on one thread; a ten-page report of the
// example project, calculations included, into one PDF document; and the design pages of the
// example's ten calculations (cover, contents, schedule, a summary and a plan of each). Each also
// shows the process's peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/calculation/PrintReport.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/GridStatistics.h"
#include "engine/persistence/OpenProjectUnattended.h"
#include "engine/printing/DiagramPage.h"
#include "engine/printing/PlanPage.h"
#include "render/PdfPageOutput.h"
#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

// Text on a page needs Qt's fonts, which need an application.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "veltaro_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> app = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QGuiApplication>(argc, argv);
  }();
}

double PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// A 60 x 60 m area under a few overlapping pools of light, sampled at 500 x 500 points: a square
// area gives the iso-lux page its largest box.
const CalculationResult& LargeResult() {
  static const CalculationResult result = [] {
    CalculationResult r = testing::PoolsOfLight(
        60.0f, 60.0f, {{12, 15}, {30, 40}, {48, 20}, {21, 50}, {42, 55}}, 60.0);
    r.Kind = CalcKind::CustomArea;
    return r;
  }();
  return result;
}

// state.range(0): 0 lines, 1 shading, 2 grey scale.
void BM_PrintedIsoLuxPage500x500At1200Dpi(benchmark::State& state) {
  EnsureApplication();
  DiagramPageContent content;
  content.PageTitle = "Custom Horizontal Area";
  content.Header = {"Benchmark", "500 x 500 points", {"A4 at 1200 dpi"}};
  content.Result = &LargeResult();
  content.IsoLux.IsoLShade = state.range(0) == 1;
  content.IsoLux.IsoLGrey = state.range(0) == 2;
  size_t bytes = 0;
  for (auto _ : state) {
    render::PdfPageOutput pdf("Benchmark");
    Result<Canvas*> page = pdf.BeginPage(DiagramPageTitle(content.PageTitle, DiagramKind::IsoLux));
    if (!page) {
      state.SkipWithError(page.message().text.c_str());
      return;
    }
    const Status drawn = DrawDiagramPage(*page.value(), DiagramKind::IsoLux, content);
    pdf.EndPage();
    Result<std::string> document = pdf.Finish();
    if (!drawn || !document) {
      state.SkipWithError("the page was not made");
      return;
    }
    bytes = document->size();
  }
  state.counters["pdf_MB"] = bytes / 1e6;
  state.counters["peak_MB"] = PeakMegabytes();
}

std::unique_ptr<ProjectModel> Example() {
  const std::string project =
      (std::filesystem::path(VELTARO_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
       "Example.KRV")
          .string();
  auto model = std::make_unique<ProjectModel>();
  PhotometryTrouble trouble;
  if (const Status opened = OpenProjectUnattended(*model, project, trouble); !opened)
    return nullptr;
  return model;
}

// The report of `selection` over the example into one PDF; the pages it made, or 0 and the
// state told why.
int PrintExample(benchmark::State& state, const ReportSelection& selection, int points) {
  const std::unique_ptr<ProjectModel> model = Example();
  if (!model) {
    state.SkipWithError("the example project cannot be opened");
    return 0;
  }
  model->xCalcs = model->yCalcs = points;
  model->SportsCalcCBA = false;
  int pages = 0;
  for (auto _ : state) {
    auto copy = std::make_unique<ProjectModel>(*model);
    render::PdfPageOutput pdf("Benchmark");
    NoReportProgress progress;
    const ReportRun run = PrintReport(*copy, selection, pdf, progress, nullptr);
    Result<std::string> document = pdf.Finish();
    if (!run.Outcome || !document) {
      state.SkipWithError(run.Outcome ? document.message().text.c_str()
                                      : run.Outcome.message.text.c_str());
      return 0;
    }
    pages = pdf.PageCount();
    benchmark::DoNotOptimize(document->data());
  }
  return pages;
}

// Quick layout, point-by-point, tennis, football and roadway, each with its iso-lux diagram and
// tabulation: ten pages; state.range(0) points along each side of every grid.
void BM_TenPageReportPdf(benchmark::State& state) {
  EnsureApplication();
  ReportSelection selection;
  selection.IsoLux = true;
  selection.Tabulation = true;
  selection.Pages = {CalcKind::IndoorQuick, CalcKind::IndoorPointByPoint, CalcKind::Tennis,
                     CalcKind::Football, CalcKind::Roadway};
  state.counters["pages"] = PrintExample(state, selection, static_cast<int>(state.range(0)));
  state.counters["peak_MB"] = PeakMegabytes();
}

// The design pages of all ten calculations at 50 points a side: 23 pages and the roadway's road
// lighting page, the calculations included.
void BM_DesignPagesPdf(benchmark::State& state) {
  EnsureApplication();
  ReportSelection selection;
  selection.IsoLux = false;
  selection.Cover = selection.Contents = selection.Schedule = true;
  selection.Summary = selection.Plan = true;
  selection.Date = "2027-01-03";
  selection.Pages.assign(kReportOrder.begin(), kReportOrder.end());
  state.counters["pages"] = PrintExample(state, selection, 50);
  state.counters["peak_MB"] = PeakMegabytes();
}

// A plan of 100 luminaires half a metre apart, whose numbers must find room among each other, on
// an A4 page at 1200 dpi.
void BM_CrowdedPlanPage(benchmark::State& state) {
  EnsureApplication();
  CalculationResult result = LargeResult();
  for (int i = 0; i < 100; ++i) {
    LuminairePlacement& p = result.Placements[result.Placements.Count++];
    p.x = 5.0f + 0.5f * static_cast<float>(i % 10);
    p.y = 5.0f + 0.5f * static_cast<float>(i / 10);
    p.MountingHeight = 8.0f;
    p.Tilt = 30.0f;
    p.Orientation = 36.0f * static_cast<float>(i % 10);
    p.Slot = 27;
  }
  for (auto _ : state) {
    render::PdfPageOutput pdf("Benchmark");
    Result<Canvas*> page = pdf.BeginPage("Custom Horizontal Area - Plan");
    if (!page) {
      state.SkipWithError(page.message().text.c_str());
      return;
    }
    DrawPlanPage(*page.value(), {"Benchmark", "", {}}, true, "Custom Horizontal Area", result);
    pdf.EndPage();
    benchmark::DoNotOptimize(pdf.Finish());
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

}  // namespace

BENCHMARK(BM_PrintedIsoLuxPage500x500At1200Dpi)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_TenPageReportPdf)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DesignPagesPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CrowdedPlanPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace veltaro

// The printed report at printer resolution: the iso-lux page of the largest grid (500 x 500
// points) drawn into a PDF page of A4 at 1200 dpi, on one thread; and a ten-page report of the
// example project, calculations included, into one PDF document. Each also shows the process's
// peak memory.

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

// Quick layout, point-by-point, tennis, football and roadway, each with its iso-lux diagram and
// tabulation: ten pages; state.range(0) points along each side of every grid.
void BM_TenPageReportPdf(benchmark::State& state) {
  EnsureApplication();
  const std::string project =
      (std::filesystem::path(VELTARO_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
       "Example.KRV")
          .string();
  auto model = std::make_unique<ProjectModel>();
  PhotometryTrouble trouble;
  if (const Status opened = OpenProjectUnattended(*model, project, trouble); !opened) {
    state.SkipWithError(opened.message.text.c_str());
    return;
  }
  model->xCalcs = model->yCalcs = static_cast<int>(state.range(0));
  model->SportsCalcCBA = false;
  ReportSelection selection;
  selection.IsoLux = true;
  selection.Tabulation = true;
  selection.Pages = {CalcKind::IndoorQuick, CalcKind::IndoorPointByPoint, CalcKind::Tennis,
                     CalcKind::Football, CalcKind::Roadway};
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
      return;
    }
    pages = pdf.PageCount();
    benchmark::DoNotOptimize(document->data());
  }
  state.counters["pages"] = pages;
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

}  // namespace veltaro

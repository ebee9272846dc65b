#include "engine/calculation/PrintReport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/outdoor/RoadwayLayout.h"
#include "engine/persistence/ProjectSnapshot.h"
#include "engine/printing/PrintedIsoLux.h"
#include "tests/printing/PrintFixtures.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::LoadExample;
using testing::RecordingPageOutput;
using testing::RecordingReportProgress;

ReportSelection Selection(std::vector<CalcKind> pages, bool web, bool iso, bool tab) {
  ReportSelection s;
  s.Pages = std::move(pages);
  s.LuxWeb = web;
  s.IsoLux = iso;
  s.Tabulation = tab;
  return s;
}

ReportRun Print(ProjectModel& model, const ReportSelection& selection, RecordingPageOutput& output,
                RecordingReportProgress& progress, const ReportCourtChooser& choose = nullptr) {
  return PrintReport(model, selection, output, progress, choose, 2);
}

// With the luminaire data, each page's diagrams (and the roadway's road lighting page) are
// followed by the data sheet of every type it uses that no page before has shown: the quick
// layout's VX-D1 (slot 5), the tennis courts' VX-F3 (slot 6, all eight placements), the roadway's
// VX-R5 (slot 26).
TEST(PrintReport, LuminaireDataFollowsEachPageForTheTypesItUses) {
  const auto model = LoadExample();
  RecordingPageOutput output;
  RecordingReportProgress progress;
  ReportSelection selection =
      Selection({CalcKind::Roadway, CalcKind::IndoorQuick, CalcKind::Tennis}, false, true, false);
  selection.LuminaireData = true;
  const ReportRun run = Print(*model, selection, output, progress);
  ASSERT_TRUE(run.Outcome.ok) << run.Outcome.message.text;
  const std::vector<std::string> expected{
      "Quick Layout - Iso-Lux Diagram",  "Luminaire Data - VX-D1.IES",
      "Tennis Courts - Iso-Lux Diagram", "Luminaire Data - VX-F3.IES",
      "Roadway - Iso-Lux Diagram",       "Roadway - Road Lighting",
      "Luminaire Data - VX-R5.IES"};
  EXPECT_EQ(run.PrintedJobs, expected);
  ASSERT_EQ(output.pages.size(), expected.size());
  EXPECT_NE(output.pages[6]->FindText("VX-R5.IES"), nullptr);
  EXPECT_NE(output.pages[6]->FindText("Zonal lumens"), nullptr);
  // A type shown once is not shown again: the point-by-point page uses VX-D1 too.
  RecordingPageOutput again;
  selection.Pages = {CalcKind::IndoorQuick, CalcKind::IndoorPointByPoint};
  const ReportRun second = Print(*model, selection, again, progress);
  ASSERT_TRUE(second.Outcome.ok) << second.Outcome.message.text;
  EXPECT_EQ(std::count(second.PrintedJobs.begin(), second.PrintedJobs.end(),
                       std::string("Luminaire Data - VX-D1.IES")),
            1);
}

TEST(CheckReportSelection, DiagramsAreAskedForBeforePages) {
  EXPECT_EQ(CheckReportSelection(Selection({}, false, false, false)).message.text,
            "No Diagram types selected to print!");
  EXPECT_EQ(CheckReportSelection(Selection({CalcKind::Tennis}, false, false, false)).message.text,
            "No Diagram types selected to print!");
  EXPECT_EQ(CheckReportSelection(Selection({}, false, true, false)).message.text,
            "No Pages selected to print!");
  EXPECT_TRUE(CheckReportSelection(Selection({CalcKind::Tennis}, false, false, true)).ok);
}

// Three diagrams of three pages: nine jobs, each page's three in the fixed order, the pages in
// the order of the page table whatever the order they were chosen in, and the roadway's road
// lighting page after its diagrams.
TEST(PrintReport, OneJobPerPageAndDiagramInTheOrderOfTheTable) {
  const auto model = LoadExample();
  RecordingPageOutput output;
  RecordingReportProgress progress;
  const ReportRun run = Print(
      *model,
      Selection({CalcKind::Roadway, CalcKind::IndoorQuick, CalcKind::Tennis}, true, true, true),
      output, progress);
  ASSERT_TRUE(run.Outcome.ok) << run.Outcome.message.text;
  const std::vector<std::string> expected{"Quick Layout - 3D Lux Web",
                                          "Quick Layout - Iso-Lux Diagram",
                                          "Quick Layout - Illuminance Tabulation",
                                          "Tennis Courts - 3D Lux Web",
                                          "Tennis Courts - Iso-Lux Diagram",
                                          "Tennis Courts - Illuminance Tabulation",
                                          "Roadway - 3D Lux Web",
                                          "Roadway - Iso-Lux Diagram",
                                          "Roadway - Illuminance Tabulation",
                                          "Roadway - Road Lighting"};
  EXPECT_EQ(run.PrintedJobs, expected);
  EXPECT_EQ(ReportJobTitles(*model,
                            Selection({CalcKind::Roadway, CalcKind::IndoorQuick, CalcKind::Tennis},
                                      true, true, true)),
            expected);
  std::vector<std::string> jobs;
  for (const std::string& title : expected) {
    jobs.push_back("begin " + title);
    jobs.push_back("end");
  }
  EXPECT_EQ(output.events, jobs);
  // Each page carries its title and the project's header.
  ASSERT_EQ(output.pages.size(), 10u);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NE(output.pages[i]->FindText(expected[i]), nullptr) << expected[i];
    EXPECT_NE(output.pages[i]->FindText("Veltaro Example"), nullptr);
    EXPECT_NE(output.pages[i]->FindText(" Veltaro v2.06 VLT 2026 "), nullptr);
  }
}

TEST(PrintReport, TheProgressWindowFollowsEveryStep) {
  const auto model = LoadExample();
  RecordingPageOutput output;
  RecordingReportProgress progress;
  ASSERT_TRUE(Print(*model, Selection({CalcKind::IndoorQuick}, true, true, true), output, progress)
                  .Outcome.ok);
  // The steps in order, each label once where it first appears after the one before.
  const std::vector<std::string> steps{"caption Now Printing Quick Layout",
                                       "Calculating Luxes",
                                       "Calculating Inter-Reflections",
                                       "gauge shown",
                                       "Initialising 3D Lux Web",
                                       "Plotting 3D Lux Web",
                                       "Sending to Print Manager",
                                       "Initialising Iso-Lux",
                                       "Plotting Iso-Lux",
                                       "Sending to Print Manager",
                                       "gauge hidden",
                                       "Initialising Illuminance Tabulation",
                                       "Plotting Illuminance Tabulation",
                                       "Sending to Print Manager"};
  auto at = progress.events.begin();
  for (const std::string& step : steps) {
    at = std::find(at, progress.events.end(), step);
    ASSERT_NE(at, progress.events.end()) << "missing, or out of order: " << step;
    ++at;
  }
}

// Two tennis courts over their whole field: 30 x 32.4 m, which the scales of the iso-lux page
// show, under the title of several courts.
TEST(PrintReport, TwoTennisCourtsWithoutTheBoundaryArea) {
  const auto model = LoadExample();
  model->SportsCalcCBA = false;
  model->TennisNumCourts = 2;
  RecordingPageOutput output;
  RecordingReportProgress progress;
  const ReportRun run =
      Print(*model, Selection({CalcKind::Tennis}, false, true, false), output, progress,
            [](CalcKind, const std::vector<std::string>&) -> Result<int> {
              ADD_FAILURE() << "nothing to ask over the whole field";
              return 0;
            });
  ASSERT_TRUE(run.Outcome.ok) << run.Outcome.message.text;
  EXPECT_EQ(run.PrintedJobs, (std::vector<std::string>{"Tennis Courts - Iso-Lux Diagram"}));
  const testing::RecordingCanvas& page = *output.pages.at(0);
  EXPECT_NE(page.FindText("Tennis Courts - Iso-Lux Diagram"), nullptr);
  EXPECT_NE(page.FindText("30.0"), nullptr);
  EXPECT_NE(page.FindText("32.4"), nullptr);
}

TEST(PrintReport, TheCourtBoundaryAreaAsksWhichCourt) {
  const auto model = LoadExample();
  model->SportsCalcCBA = true;
  model->TennisNumCourts = 2;
  RecordingPageOutput output;
  RecordingReportProgress progress;
  std::vector<std::string> asked;
  const ReportRun run =
      Print(*model, Selection({CalcKind::Tennis}, false, true, false), output, progress,
            [&](CalcKind kind, const std::vector<std::string>& items) -> Result<int> {
              EXPECT_EQ(kind, CalcKind::Tennis);
              asked = items;
              return 1;
            });
  ASSERT_TRUE(run.Outcome.ok) << run.Outcome.message.text;
  EXPECT_EQ(asked, (std::vector<std::string>{"1 - Top Court", "2 - Bottom Court"}));
  EXPECT_NE(output.pages.at(0)->FindText("23.4"), nullptr);
  EXPECT_NE(output.pages.at(0)->FindText("10.8"), nullptr);

  // A chooser that refuses stops the run before anything is printed.
  RecordingPageOutput none;
  const ReportRun refused =
      Print(*model, Selection({CalcKind::Tennis}, false, true, false), none, progress,
            [](CalcKind, const std::vector<std::string>&) -> Result<int> {
              return Message::Error("answer with --court K").Because(Refusal::CourtNotChosen);
            });
  EXPECT_FALSE(refused.Outcome.ok);
  EXPECT_EQ(refused.Outcome.message.reason, Refusal::CourtNotChosen);
  EXPECT_TRUE(none.events.empty());
}

TEST(PrintReport, APageThatIsRefusedStopsTheRunWithItsReason) {
  const auto model = LoadExample();
  model->List(CalcKind::CustomArea).Count = 0;
  RecordingPageOutput output;
  RecordingReportProgress progress;
  const ReportRun run =
      Print(*model,
            Selection({CalcKind::IndoorQuick, CalcKind::CustomArea, CalcKind::BuildingExterior},
                      false, true, false),
            output, progress);
  EXPECT_FALSE(run.Outcome.ok);
  EXPECT_EQ(run.Outcome.message.text,
            "Custom Horizontal Area Calcs: No Luminaires in Outdoor Project!");
  EXPECT_EQ(run.Outcome.message.reason, Refusal::NoLuminaires);
  // What went out before stays out; nothing after.
  EXPECT_EQ(run.PrintedJobs, (std::vector<std::string>{"Quick Layout - Iso-Lux Diagram"}));
}

TEST(PrintReport, APrinterThatRefusesAJobStopsTheRun) {
  const auto model = LoadExample();
  RecordingPageOutput output;
  output.refuseAt = 1;
  RecordingReportProgress progress;
  const ReportRun run =
      Print(*model, Selection({CalcKind::IndoorQuick}, false, true, true), output, progress);
  EXPECT_EQ(run.Outcome.message.text, "The printer is out of paper.");
  EXPECT_EQ(run.PrintedJobs, (std::vector<std::string>{"Quick Layout - Iso-Lux Diagram"}));
}

TEST(PrintReport, ACancelStopsTheRunAndAbandonsTheJobInProgress) {
  struct Case {
    std::string stage;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"Calculating Luxes", {}},
      {"Plotting Iso-Lux", {"begin Quick Layout - Iso-Lux Diagram", "abort"}},
  };
  for (const Case& c : cases) {
    const auto model = LoadExample();
    RecordingPageOutput output;
    RecordingReportProgress progress;
    progress.cancelAt = c.stage;
    const ReportRun run =
        Print(*model, Selection({CalcKind::IndoorQuick, CalcKind::Tennis}, false, true, false),
              output, progress);
    EXPECT_FALSE(run.Outcome.ok);
    EXPECT_EQ(run.Outcome.message.text, "Printing cancelled.");
    EXPECT_EQ(run.Outcome.message.reason, Refusal::Cancelled);
    EXPECT_TRUE(run.PrintedJobs.empty());
    EXPECT_EQ(output.events, c.events) << c.stage;
  }
}

TEST(PrintReport, NoBorderAndAnEmptyHeader) {
  const auto model = LoadExample();
  model->Name.clear();
  model->Model.clear();
  model->Misc.clear();
  ReportSelection selection = Selection({CalcKind::CustomArea}, false, false, true);
  selection.DrawBorder = false;
  RecordingPageOutput output;
  RecordingReportProgress progress;
  ASSERT_TRUE(Print(*model, selection, output, progress).Outcome.ok);
  const testing::RecordingCanvas& page = *output.pages.at(0);
  // The title stands where the header would have started, one line lower.
  const CanvasCall* title = page.FindText("Custom Horizontal Area - Illuminance Tabulation");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->points[0].y, 1132 / 18 + 16 / 2 + 16);
  EXPECT_EQ(page.FindText("Project Name:"), nullptr);
  // No frame: only the dot where it would start, and the footer.
  const std::vector<CanvasCall> dots = page.CallsOf(CanvasCall::Kind::SetPixel);
  ASSERT_FALSE(dots.empty());
  EXPECT_EQ(dots.front().points[0], (Point{40, 1019}));
  EXPECT_NE(page.FindText(" Veltaro v2.06 VLT 2026 "), nullptr);
}

TEST(PrintReport, TheRoadIsGeneratedAndTheProjectLeftAsItWas) {
  const auto model = LoadExample();
  const std::string before = ProjectSnapshot(*model);
  RecordingPageOutput output;
  RecordingReportProgress progress;
  ASSERT_TRUE(Print(*model, Selection({CalcKind::Roadway}, false, true, false), output, progress)
                  .Outcome.ok);
  EXPECT_EQ(ProjectSnapshot(*model), before);
  // The roadway's luminaires are generated as its dialog generates them, and its iso-lux page
  // marks those on the road with their symbols (drawn with the 2-dot pen).
  const Result<PlacementList> generated = GenerateRoadwayPlacements(model->RoadWay);
  ASSERT_TRUE(generated.ok());
  const PlacementList& poles = generated.value();
  int onRoad = 0;
  for (int i = 0; i < poles.Count; ++i)
    onRoad += poles[i].x >= 0.0f && poles[i].x <= model->RoadWay.RoadLength ? 1 : 0;
  const std::vector<CanvasCall> moves = output.pages.at(0)->CallsOf(CanvasCall::Kind::MoveTo);
  const auto markers = std::count_if(moves.begin(), moves.end(),
                                     [](const CanvasCall& c) { return c.pen.width == 2; });
  EXPECT_GT(onRoad, 0);
  EXPECT_GE(markers, onRoad);
  EXPECT_LE(markers, poles.Count);
}

}  // namespace
}  // namespace veltaro

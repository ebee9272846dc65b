// The report's pages of design data: the cover, the contents, the luminaire schedule and each
// calculation's summary and plan, drawn on the recording canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/calculation/PrintReport.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/LuminaireIdentity.h"
#include "engine/printing/ContentsPage.h"
#include "engine/printing/CoverPage.h"
#include "engine/printing/InstalledPower.h"
#include "engine/printing/LuminaireSchedule.h"
#include "engine/printing/LuminaireSchedulePage.h"
#include "engine/printing/PageFrame.h"
#include "engine/printing/PlanPage.h"
#include "engine/printing/PrintableArea.h"
#include "engine/printing/SummaryPage.h"
#include "tests/printing/PrintFixtures.h"
#include "tests/support/PhotometryTables.h"
#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::LoadExample;
using testing::RecordingCanvas;
using testing::RecordingPageOutput;
using testing::RecordingReportProgress;

struct TextBox {
  std::string text;
  int left, top, right, bottom;
  bool Overlaps(const TextBox& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

std::vector<TextBox> TextBoxes(const RecordingCanvas& page) {
  std::vector<TextBox> boxes;
  for (const CanvasCall& call : page.Texts()) {
    const int width = RecordingCanvas::CharWidthOf(call.font) * static_cast<int>(call.text.size());
    boxes.push_back({call.text, call.points[0].x, call.points[0].y, call.points[0].x + width,
                     call.points[0].y + std::max(1, call.font.pixelHeight)});
  }
  return boxes;
}

// The texts that sit in the gap of the frame's bottom edge by design.
bool InTheBottomEdge(const TextBox& box) {
  return box.text == FooterText() || box.text.rfind(" Page ", 0) == 0;
}

// Every text of the page inside the frame (the footer and the page number in its bottom edge,
// inside the canvas), no two of them overlapping.
void ExpectTextsInsideTheFrameApart(const RecordingCanvas& page, const std::string& title) {
  const PageContentBox frame = FrameOf(page);
  const std::vector<TextBox> boxes = TextBoxes(page);
  ASSERT_FALSE(boxes.empty()) << title;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const TextBox& b = boxes[i];
    if (InTheBottomEdge(b)) {
      EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= page.Width() && b.bottom <= page.Height())
          << title << ": '" << b.text << "'";
    } else {
      EXPECT_TRUE(b.left > frame.left && b.right < frame.right && b.top > frame.top &&
                  b.bottom < frame.bottom)
          << title << ": '" << b.text << "' at " << b.left << "," << b.top << " - " << b.right
          << "," << b.bottom;
    }
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(b.Overlaps(boxes[j]))
          << title << ": '" << b.text << "' and '" << boxes[j].text << "'";
  }
}

bool IsNewPage(const std::string& title) {
  const auto endsWith = [&](std::string_view s) {
    return title.size() >= s.size() && title.compare(title.size() - s.size(), s.size(), s) == 0;
  };
  return title == kCoverTitle || title == kContentsTitle || title == kScheduleTitle ||
         endsWith(kSummaryTitleSuffix) || endsWith(kPlanTitleSuffix);
}

ReportSelection DesignPages(std::vector<CalcKind> pages) {
  ReportSelection s;
  s.Pages = std::move(pages);
  s.Cover = s.Contents = s.Schedule = s.Summary = s.Plan = true;
  s.LuxWeb = s.IsoLux = s.Tabulation = false;
  s.Date = "2027-01-03";
  return s;
}

// Every new page of the example's whole report, on the canvas of an A4 and of a Letter sheet
// inside the report's margins at 100 dpi: each text inside the frame and clear of every other.
TEST(ReportDesignPages, EveryTextInsideTheFrameAndApartAtA4AndLetter) {
  struct Paper {
    const char* name;
    PaperSize size;
  };
  const Paper papers[] = {{"A4", {210.0, 297.0}}, {"Letter", {215.9, 279.4}}};
  const auto model = LoadExample();
  model->Designer = "A. Designer, Lighting Ltd";
  std::vector<CalcKind> all(kReportOrder.begin(), kReportOrder.end());
  for (const Paper& paper : papers) {
    SCOPED_TRACE(paper.name);
    const PrintableArea area = PrintableAreaOf(paper.size, ReportMargins(), 100);
    // The canvas is the sheet inside 10 mm margins: the frame drawn on it keeps them.
    EXPECT_GE(area.Left, 39);
    EXPECT_GE(area.Top, 39);
    RecordingPageOutput output(area.Width, area.Height);
    RecordingReportProgress progress;
    const ReportRun run = PrintReport(*model, DesignPages(all), output, progress, nullptr, 2);
    ASSERT_TRUE(run.Outcome.ok) << run.Outcome.message.FullText();
    ASSERT_EQ(run.PrintedJobs.size(), output.pages.size());
    int newPages = 0;
    for (size_t i = 0; i < output.pages.size(); ++i) {
      const std::string& title = run.PrintedJobs[i];
      if (!IsNewPage(title)) continue;
      ++newPages;
      ExpectTextsInsideTheFrameApart(*output.pages[i], title);
      const PageContentBox frame = FrameOf(*output.pages[i]);
      EXPECT_GE(frame.left, 0);
      EXPECT_LE(frame.right, area.Width);
      EXPECT_LE(frame.bottom, area.Height);
    }
    // A cover, the contents, the schedule, and a summary and a plan of each of the ten.
    EXPECT_EQ(newPages, 3 + 2 * 10);
  }
}

// The contents lists every page after it with the number its footer prints.
TEST(ReportDesignPages, TheContentsAndTheFootersAgree) {
  const auto model = LoadExample();
  ReportSelection selection = DesignPages({CalcKind::Roadway, CalcKind::IndoorQuick});
  selection.IsoLux = true;
  selection.LuminaireData = true;
  RecordingPageOutput output;
  RecordingReportProgress progress;
  const ReportRun run = PrintReport(*model, selection, output, progress, nullptr, 2);
  ASSERT_TRUE(run.Outcome.ok) << run.Outcome.message.FullText();
  const std::vector<std::string> expected{"Cover",
                                          "Contents",
                                          "Luminaire Schedule",
                                          "Quick Layout - Summary",
                                          "Quick Layout - Plan",
                                          "Quick Layout - Iso-Lux Diagram",
                                          "Luminaire Data - VX-D1.IES",
                                          "Roadway - Summary",
                                          "Roadway - Plan",
                                          "Roadway - Iso-Lux Diagram",
                                          "Roadway - Road Lighting",
                                          "Luminaire Data - VX-R5.IES"};
  EXPECT_EQ(run.PrintedJobs, expected);
  EXPECT_EQ(ReportJobTitles(*model, selection), expected);
  ASSERT_EQ(output.pages.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(output.pages[i]->FindText(" Page " + std::to_string(i + 1) + " "), nullptr)
        << expected[i];
  // Each title of the contents with its number on the same line.
  const RecordingCanvas& contents = *output.pages[1];
  for (size_t i = 2; i < expected.size(); ++i) {
    const CanvasCall* title = contents.FindText(expected[i]);
    ASSERT_NE(title, nullptr) << expected[i];
    bool numbered = false;
    for (const CanvasCall& call : contents.Texts())
      numbered |= call.points[0].y == title->points[0].y && call.text == std::to_string(i + 1);
    EXPECT_TRUE(numbered) << expected[i];
  }
  EXPECT_EQ(contents.FindText("Cover"), nullptr);
}

TEST(ReportDesignPages, TheCoverSaysWhoDesignedWhatAndWhen) {
  RecordingCanvas page(testing::kPageWidth, testing::kPageHeight);
  DrawCoverPage(page, {"Car park", "Level 2", {"North side", "Ramps"}, "J. Smith", "2027-01-03"},
                true);
  for (const char* text : {"Project:", "Model:", "Level 2", "Description:", "North side", "Ramps",
                           "Designer:", "J. Smith", "Date:", "2027-01-03"})
    EXPECT_NE(page.FindText(text), nullptr) << text;
  ExpectTextsInsideTheFrameApart(page, "cover");
  // Without a designer its line is left out.
  RecordingCanvas none(testing::kPageWidth, testing::kPageHeight);
  DrawCoverPage(none, {"Car park", "", {}, "", "2027-01-03"}, true);
  EXPECT_EQ(none.FindText("Designer:"), nullptr);
  EXPECT_EQ(none.FindText("Model:"), nullptr);

  // A name of many lines and forty lines of description still keep to the frame and apart.
  CoverContent longer{std::string(30, 'N'), "M", {}, "D", "2027-01-03"};
  for (int i = 0; i < 12; ++i) longer.Name += " Harbour" + std::to_string(i);
  for (int i = 0; i < 40; ++i) longer.Misc.push_back("Line " + std::to_string(i));
  RecordingCanvas crowded(testing::kPageWidth, testing::kPageHeight);
  DrawCoverPage(crowded, longer, true);
  ExpectTextsInsideTheFrameApart(crowded, "crowded cover");
  EXPECT_NE(crowded.FindText("Line 39"), nullptr);
  EXPECT_NE(crowded.FindText("2027-01-03"), nullptr);
}

// A result of 100 to 500 lx over 4 x 6 m, averaging 250 lx.
CalculationResult HandResult() {
  CalculationResult result = testing::MakeUniformResult(10, 10, 4.0f, 6.0f, 250.0f);
  result.Statistics = {500.0f, 100.0f, 250.0f};
  result.Kind = CalcKind::IndoorPointByPoint;
  result.PlaneHeight = 0.8;
  return result;
}

// The text on the same line right of the label.
std::string ValueBeside(const RecordingCanvas& page, std::string_view label) {
  const CanvasCall* at = page.FindText(label);
  if (!at) return "(no " + std::string(label) + ")";
  std::string nearest;
  int nearestX = 1 << 30;
  for (const CanvasCall& call : page.Texts())
    if (call.points[0].y == at->points[0].y && call.points[0].x > at->points[0].x &&
        call.points[0].x < nearestX) {
      nearestX = call.points[0].x;
      nearest = call.text;
    }
  return nearest;
}

// The texts of the line that starts with `first`, left to right.
std::vector<std::string> RowOf(const RecordingCanvas& page, std::string_view first) {
  const CanvasCall* at = page.FindText(first);
  if (!at) return {};
  std::vector<CanvasCall> row;
  for (const CanvasCall& call : page.Texts())
    if (call.points[0].y == at->points[0].y && call.points[0].x >= at->points[0].x)
      row.push_back(call);
  std::sort(row.begin(), row.end(),
            [](const CanvasCall& a, const CanvasCall& b) { return a.points[0].x < b.points[0].x; });
  std::vector<std::string> texts;
  for (const CanvasCall& call : row) texts.push_back(call.text);
  return texts;
}

TEST(SummaryPage, PrintsTheResultsStatisticsAndRequirements) {
  CalculationResult result = HandResult();
  result.Requirements = {
      {"Em", "Horizontal illuminance on the work plane", "lx", 510.0, 500.0,
       RequirementSense::AtLeast},
      {"UGR", "Seated observers at the walls", "", 19.3, 19.0, RequirementSense::AtMost},
  };
  InstalledPower power;
  power.Luminaires = 4;
  power.Watts = 144.0;
  power.Area = 24.0;
  RecordingCanvas page(testing::kPageWidth, testing::kPageHeight);
  DrawSummaryPage(page, {"Point-by-Point Layout", {"Office", "", {}}, true, &result, power});
  EXPECT_NE(page.FindText("Point-by-Point Layout - Summary"), nullptr);
  // Average, minimum, maximum, Min / Ave = 100 / 250 and Max / Min = 500 / 100.
  EXPECT_EQ(RowOf(page, "Horizontal Illuminance at 0.8 m"),
            (std::vector<std::string>{"Horizontal Illuminance at 0.8 m", "lx", "250", "100", "500",
                                      "0.400", "5.000"}));
  EXPECT_EQ(RowOf(page, "Em"),
            (std::vector<std::string>{"Em", "Horizontal illuminance on the work plane", "510 lx",
                                      "≥ 500 lx", "Pass"}));
  EXPECT_EQ(RowOf(page, "UGR"), (std::vector<std::string>{"UGR", "Seated observers at the walls",
                                                          "19.3", "≤ 19.0", "FAIL"}));
  EXPECT_EQ(page.FindText(kNoRequirementsSet), nullptr);
  // 144 W over 24 m2 is 6 W/m2; at 250 lx that is 2.4 W/m2 per 100 lx.
  EXPECT_EQ(ValueBeside(page, "Luminaires:"), "4");
  EXPECT_EQ(ValueBeside(page, "Installed power:"), "144.0 W");
  EXPECT_EQ(ValueBeside(page, "Power density:"), "6.00 W/m²");
  EXPECT_EQ(ValueBeside(page, "Normalised power density:"), "2.40 W/m² per 100 lx");
  ExpectTextsInsideTheFrameApart(page, "summary");
}

// A room's walls, each in a row of its own after the walls' average.
TEST(SummaryPage, GivesEachWall) {
  CalculationResult result = HandResult();
  result.WallsIlluminance = 92.6;
  result.CeilingIlluminance = 35.0;
  result.WallIlluminances = std::array<double, 4>{68.6, 60.2, 71.8, 1234.5};
  RecordingCanvas page(testing::kPageWidth, testing::kPageHeight);
  DrawSummaryPage(page, {"Point-by-Point Layout", {"Office", "", {}}, true, &result, {}});
  EXPECT_EQ(RowOf(page, "Walls illuminance"),
            (std::vector<std::string>{"Walls illuminance", "lx", "92.6"}));
  EXPECT_EQ(RowOf(page, "Top wall illuminance"),
            (std::vector<std::string>{"Top wall illuminance", "lx", "68.6"}));
  EXPECT_EQ(RowOf(page, "Right wall illuminance"),
            (std::vector<std::string>{"Right wall illuminance", "lx", "1230"}));
  EXPECT_GT(page.FindText("Bottom wall illuminance")->points[0].y,
            page.FindText("Top wall illuminance")->points[0].y);
  ExpectTextsInsideTheFrameApart(page, "summary with walls");
}

// A requirement the result could not check says so and why, with no figure reached.
TEST(SummaryPage, ARequirementNotCheckedSaysWhy) {
  CalculationResult result = HandResult();
  RequirementCheck ez;
  ez.Criterion = "Ez";
  ez.CheckedOn = "Horizontal illuminance";
  ez.Unit = "lx";
  ez.Required = 150.0;
  ez.NotChecked = "The grid gives the horizontal illuminance.";
  result.Requirements = {ez};
  RecordingCanvas page(testing::kPageWidth, testing::kPageHeight);
  DrawSummaryPage(page, {"Office", {}, true, &result, {}});
  const std::vector<std::string> row = RowOf(page, "Ez");
  ASSERT_EQ(row.size(), 5u);
  // What it would have been checked on, and why it was not: the cell may wrap over lines.
  EXPECT_EQ(row[1].rfind("Horizontal illuminance:", 0), 0u) << row[1];
  EXPECT_EQ(row[2], "-");
  EXPECT_EQ(row[3], "\u2265 150 lx");
  EXPECT_EQ(row[4], "not checked");
}

// What a check was made on goes on over as many lines as it needs, every word of it kept.
TEST(SummaryPage, ALongCheckedOnWrapsInsteadOfRunningIntoTheFigures) {
  CalculationResult result = HandResult();
  const std::string on =
      "Cylindrical illuminance at 1.2 m over the whole floor of the hall, less a band of 0.5 m "
      "along each of the four walls, as the standard for this kind of room asks";
  result.Requirements = {{"Ez", on, "lx", 180.0, 150.0, RequirementSense::AtLeast},
                         {"Uo", "Horizontal illuminance", "", 0.4, 0.6, RequirementSense::AtLeast}};
  RecordingCanvas page(testing::kPageWidth, testing::kPageHeight);
  DrawSummaryPage(page, {"Sports Hall", {}, true, &result, {}});
  ExpectTextsInsideTheFrameApart(page, "summary");
  std::string shown;
  const CanvasCall* ez = page.FindText("Ez");
  ASSERT_NE(ez, nullptr);
  int lines = 0;
  for (const CanvasCall& call : page.Texts())
    if (call.points[0].x > ez->points[0].x && call.points[0].y >= ez->points[0].y &&
        call.text.find(' ') != std::string::npos && call.points[0].y < ez->points[0].y + 200 &&
        call.text != "180 lx" && call.text != "≥ 150 lx") {
      shown += (shown.empty() ? "" : " ") + call.text;
      ++lines;
    }
  EXPECT_GT(lines, 1);
  EXPECT_EQ(shown.substr(0, on.size()), on);
  EXPECT_EQ(RowOf(page, "Uo").back(), "FAIL");
}

TEST(SummaryPage, SaysWhatIsMissingInsteadOfZero) {
  const CalculationResult result = HandResult();
  InstalledPower power;
  power.Luminaires = 4;
  power.Area = 24.0;
  RecordingCanvas page(testing::kPageWidth, testing::kPageHeight);
  DrawSummaryPage(page, {"Quick Layout", {}, true, &result, power});
  EXPECT_NE(page.FindText(kNoRequirementsSet), nullptr);
  for (const char* label : {"Installed power:", "Power density:", "Normalised power density:"})
    EXPECT_EQ(ValueBeside(page, label), "not given") << label;
}

// A slot of one lamp with a file's header, its watts where given.
void GiveSlot(ProjectModel& model, int slot, const std::string& file, float lumens, float watts) {
  SlotPhotometry& s = model.Slots[slot];
  s.FileName = "/photometry/" + file;
  s.HeaderLines.push_back("[MANUFAC] Lumen Works");
  s.HeaderLines.push_back("[LUMCAT] LW-" + file.substr(0, 2));
  s.NumLamps = 2;
  s.LumensPerLamp = lumens;
  s.UserLumens = lumens;
  s.InputWatts = watts;
}

void Place(PlacementList& list, int slot, float x, float y, float height) {
  LuminairePlacement& p = list[list.Count++];
  p.x = x;
  p.y = y;
  p.MountingHeight = height;
  p.Slot = static_cast<std::uint8_t>(slot);
}

TEST(LuminaireSchedule, CountsLumensAndHeightsOfEachTypeAsPlaced) {
  auto owner = std::make_unique<ProjectModel>();
  ProjectModel& model = *owner;
  GiveSlot(model, 1, "A1.IES", 1500.0f, 36.0f);
  GiveSlot(model, 3, "C3.IES", 900.0f, 0.0f);   // no watts in its file
  GiveSlot(model, 2, "B2.IES", 800.0f, 12.0f);  // placed nowhere
  PlacementList& list = model.List(CalcKind::IndoorPointByPoint);
  Place(list, 1, 1.0f, 1.0f, 3.0f);
  Place(list, 3, 2.0f, 1.0f, 2.5f);
  Place(list, 1, 3.0f, 1.0f, 2.8f);
  Place(list, 1, 1.0f, 2.0f, 3.0f);
  const std::vector<ScheduleEntry> schedule =
      LuminaireSchedule(model, {CalcKind::IndoorPointByPoint});
  ASSERT_EQ(schedule.size(), 2u);
  EXPECT_EQ(schedule[0].Type, 1);
  EXPECT_EQ(schedule[0].Count, 3);
  EXPECT_EQ(schedule[1].Type, 3);
  EXPECT_EQ(schedule[1].Count, 1);
  // Two lamps of 1500 lm; no table, so no light output ratio; heights 2.8 to 3.0 m.
  EXPECT_EQ(ScheduleCells(schedule[0]),
            (std::vector<std::string>{"1", "A1.IES", "Lumen Works", "LW-A1", "3", "3000", "-",
                                      "36.0", "2.80 - 3.00"}));
  EXPECT_EQ(ScheduleCells(schedule[1]),
            (std::vector<std::string>{"3", "C3.IES", "Lumen Works", "LW-C3", "1", "1800", "-",
                                      "not given", "2.50"}));
  RecordingCanvas page(testing::kPageWidth, testing::kPageHeight);
  DrawLuminaireSchedulePage(page, {"Office", "", {}}, true, schedule);
  EXPECT_NE(page.FindText("Luminaire Schedule"), nullptr);
  EXPECT_NE(page.FindText("Point-by-Point Layout"), nullptr);
  ExpectTextsInsideTheFrameApart(page, "schedule");

  // Four luminaires of 36 W and one without watts: the installed power is not given; without
  // the one, 108 W over the room of 4 x 6 m.
  CalculationResult result = HandResult();
  result.Placements = list;
  EXPECT_FALSE(InstalledPowerOf(model, result).Watts.has_value());
  result.Placements[1].Slot = 1;
  const InstalledPower power = InstalledPowerOf(model, result);
  ASSERT_TRUE(power.Watts.has_value());
  EXPECT_DOUBLE_EQ(*power.Watts, 4 * 36.0);
  EXPECT_DOUBLE_EQ(power.Area, 24.0);
}

// A table of one intensity all round holds 4 pi I lumens: 100 cd over 1000 lm of lamps is a
// light output ratio of 0.4 pi. A EULUMDAT file's own figure stands where it gives one.
TEST(LuminaireIdentity, LightOutputRatioFromTheTableOrTheFile) {
  SlotPhotometry slot = testing::MakeTable(testing::AngleRange(0.0, 180.0, 5.0), {0.0f},
                                           [](double, double) { return 100.0; });
  LuminaireIdentity id = LuminaireIdentityOf(slot);
  ASSERT_TRUE(id.LightOutputRatio.has_value());
  EXPECT_NEAR(*id.LightOutputRatio, 0.4 * std::numbers::pi, 1e-6);
  EXPECT_FALSE(id.Watts.has_value());

  slot.Format = "EULUMDAT";
  slot.Eulumdat.Company = "Lumen Works";
  slot.Eulumdat.LuminaireNumber = "LW-77";
  slot.Eulumdat.LightOutputRatio = 81.0f;
  slot.InputWatts = 25.0f;
  id = LuminaireIdentityOf(slot);
  EXPECT_EQ(id.Manufacturer, "Lumen Works");
  EXPECT_EQ(id.CatalogueNumber, "LW-77");
  ASSERT_TRUE(id.LightOutputRatio.has_value());
  EXPECT_NEAR(*id.LightOutputRatio, 0.81, 1e-6);
  EXPECT_DOUBLE_EQ(*id.Watts, 25.0);
  // Absolute photometry has no lamps to state.
  slot.LumensFromIntensities = true;
  id = LuminaireIdentityOf(slot);
  EXPECT_FALSE(id.LampLumens.has_value());
  EXPECT_FALSE(id.LightOutputRatio.has_value());
}

// Orientation 0 points to the top of the drawn plan and grows clockwise; the roadway's
// generated luminaires face into the road.
TEST(PlanPage, AimDirections) {
  struct Case {
    CalcKind kind;
    float orientation;
    double x, y;
  };
  const Case cases[] = {
      {CalcKind::CustomArea, 0.0f, 0.0, 1.0},
      {CalcKind::CustomArea, 90.0f, 1.0, 0.0},
      {CalcKind::IndoorPointByPoint, 0.0f, 0.0, -1.0},
      {CalcKind::IndoorPointByPoint, 90.0f, 1.0, 0.0},
      {CalcKind::BuildingExterior, 0.0f, 0.0, -1.0},
      {CalcKind::Roadway, 0.0f, 0.0, -1.0},
      {CalcKind::Roadway, 180.0f, 0.0, 1.0},
      {CalcKind::Roadway, 90.0f, -1.0, 0.0},
  };
  for (const Case& c : cases) {
    const PlanDirection d = AimDirection(c.kind, c.orientation);
    EXPECT_NEAR(d.x, c.x, 1e-9) << static_cast<int>(c.kind) << " " << c.orientation;
    EXPECT_NEAR(d.y, c.y, 1e-9) << static_cast<int>(c.kind) << " " << c.orientation;
  }
  // Tilted 45 degrees from straight down at 10 m, the aim meets the ground 10 m away.
  LuminairePlacement p;
  p.MountingHeight = 10.0f;
  p.Tilt = 45.0f;
  EXPECT_NEAR(AimReach(CalcKind::Tennis, p), 10.0, 1e-5);
  EXPECT_EQ(AimReach(CalcKind::IndoorQuick, p), 0.0);
  // 6 m in front of the wall, turned 60 degrees: 12 m to the wall.
  p.y = 6.0f;
  p.Orientation = 60.0f;
  EXPECT_NEAR(AimReach(CalcKind::BuildingExterior, p), 12.0, 1e-5);
}

// Luminaires packed closer than their numbers are wide: each number that is printed stands
// clear of every other text and inside the plan; those that cannot are left out.
TEST(PlanPage, NumbersThatDoNotFitAreLeftOut) {
  CalculationResult result = HandResult();
  result.Kind = CalcKind::CustomArea;
  for (int i = 0; i < 100; ++i) Place(result.Placements, 27, 1.0f + 0.02f * i, 3.0f, 8.0f);
  RecordingCanvas page(testing::kPageWidth, testing::kPageHeight);
  DrawPlanPage(page, {"Car park", "", {}}, true, "Custom Horizontal Area", result);
  EXPECT_NE(page.FindText("Custom Horizontal Area - Plan"), nullptr);
  ExpectTextsInsideTheFrameApart(page, "plan");
  int numbers = 0;
  for (const CanvasCall& call : page.Texts())
    numbers += !call.text.empty() && std::all_of(call.text.begin(), call.text.end(),
                                                 [](char c) { return c >= '0' && c <= '9'; });
  EXPECT_GT(numbers, 0);
  EXPECT_LT(numbers, 100);
  // The caption says how many were left out.
  bool told = false;
  for (const CanvasCall& call : page.Texts())
    told |= call.text.rfind(std::to_string(100 - numbers) + " numbers left out", 0) == 0;
  EXPECT_TRUE(told);
  // One luminaire alone gets its number.
  CalculationResult one = HandResult();
  Place(one.Placements, 1, 2.0f, 3.0f, 2.8f);
  RecordingCanvas single(testing::kPageWidth, testing::kPageHeight);
  DrawPlanPage(single, {}, true, "Point-by-Point Layout", one);
  EXPECT_NE(single.FindText("1"), nullptr);
  EXPECT_EQ(single.CallsOf(CanvasCall::Kind::Ellipse).size(), 1u);
}

// A cross road of 10 m arms and a 5 m road: its two roads are the area, the four corners are
// hatched as not part of it. Hatch lines are 8 dots apart; one of them crosses every corner.
TEST(PlanPage, TheCrossRoadsCornersAreHatched) {
  RoadwaySettings road;
  road.Arrangement = RoadwayArrangement::CrossRoad;
  road.RoadLength = 10.0f;
  road.LaneWidth = 5.0f;
  const std::vector<OutdoorArea> surfaces = RoadSurfaces(road);
  ASSERT_EQ(surfaces.size(), 2u);
  EXPECT_EQ(surfaces[0], (OutdoorArea{0.0f, 10.0f, 25.0f, 5.0f}));
  EXPECT_EQ(surfaces[1], (OutdoorArea{10.0f, 0.0f, 5.0f, 25.0f}));
  CalculationResult result = HandResult();
  result.Kind = CalcKind::Roadway;
  result.GridWidth = result.GridHeight = 25.0f;
  RecordingCanvas page(testing::kPageWidth, testing::kPageHeight);
  DrawPlanPage(page, {}, true, "Roadway", result, surfaces);
  EXPECT_NE(page.FindText("Hatched: not part of the area."), nullptr);
  ExpectTextsInsideTheFrameApart(page, "cross road plan");
  // The area's outline is the one rectangle of the thicker pen: its corners, and the roads'
  // edges at 10 / 25 and 15 / 25 of its side.
  const std::vector<CanvasCall> boxes = page.CallsOf(CanvasCall::Kind::Rectangle);
  ASSERT_FALSE(boxes.empty());
  const CanvasCall& area = boxes.back();
  const int left = area.points[0].x, top = area.points[0].y;
  const int side = area.points[1].x - left;
  const auto hatched = [&](double fx0, double fy0, double fx1, double fy1) {
    int n = 0;
    for (int y = top + static_cast<int>(fy0 * side) + 3; y < top + static_cast<int>(fy1 * side) - 3;
         ++y)
      for (int x = left + static_cast<int>(fx0 * side) + 3;
           x < left + static_cast<int>(fx1 * side) - 3; ++x)
        n += page.GetPixel(x, y) == Rgb::Grey(128) ? 1 : 0;
    return n;
  };
  for (const auto& [fx, fy] :
       std::vector<std::pair<double, double>>{{0.0, 0.0}, {0.6, 0.0}, {0.0, 0.6}, {0.6, 0.6}})
    EXPECT_GT(hatched(fx, fy, fx + 0.4, fy + 0.4), 0) << fx << "," << fy;
  EXPECT_EQ(hatched(0.0, 0.4, 1.0, 0.6), 0);  // the road across
  EXPECT_EQ(hatched(0.4, 0.0, 0.6, 1.0), 0);  // the road up
}

}  // namespace
}  // namespace veltaro

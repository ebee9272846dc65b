#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "engine/diagrams/ConeDiagram.h"
#include "engine/diagrams/IntensityCurves.h"
#include "engine/diagrams/LinearIntensityPlot.h"
#include "engine/diagrams/LuminaireDataSheet.h"
#include "engine/diagrams/PolarDiagram.h"
#include "engine/glare/Cie190Factors.h"
#include "engine/glare/GuthPositionIndex.h"
#include "engine/glare/UgrTable.h"
#include "engine/photometry/BeamCone.h"
#include "engine/photometry/BugThresholds.h"
#include "tests/support/PhotometryTables.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/WrittenTexts.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;

constexpr double kRad = std::numbers::pi / 180.0;

// An asymmetric table on a bilateral half: planes 0, 90, 180 in 15 degree steps to 90, of 2000 lm
// of lamps, so that cd/klm is half the candela.
SlotPhotometry Table() {
  SlotPhotometry d = testing::MakeTable(
      testing::AngleRange(0, 90, 15), {0, 90, 180},
      [](double c, double g) { return (1200.0 - 4.0 * c) * std::cos(g * kRad) + 3.0 * g; });
  d.LumensPerLamp = 2000.0f;
  return d;
}

std::vector<std::vector<Point>> PolylinesIn(const RecordingCanvas& canvas, Rgb colour) {
  std::vector<std::vector<Point>> lines;
  for (const CanvasCall& c : canvas.CallsOf(CanvasCall::Kind::Polyline))
    if (c.pen.colour == colour) lines.push_back(c.points);
  return lines;
}

bool Contains(const std::vector<Point>& points, Point p) {
  return std::find(points.begin(), points.end(), p) != points.end();
}

TEST(PolarPoint, NadirDownTheRightHalfToTheRight) {
  const PolarFrame frame{{100, 100}, 100, 1000.0};
  EXPECT_EQ(PolarPoint(frame, 0, 1000), (Point{100, 200}));
  EXPECT_EQ(PolarPoint(frame, 90, 500), (Point{150, 100}));
  EXPECT_EQ(PolarPoint(frame, -90, 500), (Point{50, 100}));
  EXPECT_EQ(PolarPoint(frame, 180, 250), (Point{100, 75}));
  // 30 degrees right of nadir at 1000: (100 + 100 sin 30, 100 + 100 cos 30) = (150, 186.6).
  EXPECT_EQ(PolarPoint(frame, 30, 1000), (Point{150, 187}));
}

TEST(RoundScale, NextOfOneTwoTwoAndAHalfFive) {
  const double cases[][2] = {{0.7, 1}, {1, 1},      {1.2, 2},     {2.2, 2.5},
                             {2.6, 5}, {600, 1000}, {1000, 1000}, {1001, 2000}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundScale(c[0]), c[1]) << c[0];
}

TEST(PolarDiagram, CurvesPassThroughTheTableInCdPerKilolumen) {
  const SlotPhotometry d = Table();
  const std::vector<IntensityPlane> planes = DataSheetPlanes(d);
  ASSERT_EQ(planes.size(), 2u);  // the peak lies in C0, no third plane
  RecordingCanvas canvas(600, 700);
  const PolarFrame frame = DrawPolarDiagram(canvas, 0, 0, 600, 700, planes);
  // The peak: 1200 cd at nadir of C0 = 600 cd/klm; the scale runs to 1000.
  EXPECT_EQ(frame.scaleMax, 1000.0);
  for (const IntensityPlane& p : planes) {
    SCOPED_TRACE(p.name);
    const std::vector<std::vector<Point>> lines = PolylinesIn(canvas, p.colour);
    ASSERT_EQ(lines.size(), 1u);
    const double near = p.name == "C0-C180" ? 0.0 : 90.0;
    const double far = near + 180.0;
    for (float g : d.VertAngles) {
      const double i = (1200.0 - 4.0 * near) * std::cos(g * kRad) + 3.0 * g;
      const double o =
          (1200.0 - 4.0 * (far > 180 ? 360 - far : far)) * std::cos(g * kRad) + 3.0 * g;
      EXPECT_TRUE(Contains(lines[0], PolarPoint(frame, g, i / 2.0))) << g;
      // Straight down is drawn once, from the near half.
      if (g > 0) {
        EXPECT_TRUE(Contains(lines[0], PolarPoint(frame, -g, o / 2.0))) << g;
      }
    }
  }
  // The rings say their cd/klm, the spokes their angle.
  for (const char* label : {"250", "500", "750", "1000", "30\xC2\xB0", "90\xC2\xB0", "cd/klm"})
    EXPECT_NE(canvas.FindText(label), nullptr) << label;
}

TEST(LinearIntensityPlot, NarrowBeamIsShownAcrossItsField) {
  // 2000 (1 - g / 10) cd to 10 degrees: field half-angle 9, shown to 15 (1.5 x 9 rounded up to 5).
  SlotPhotometry d = testing::MakeRotational(testing::AngleRange(0, 90, 1), [](double g) {
    return g < 10 ? 2000.0 * (1.0 - g / 10.0) : 0.0;
  });
  d.LumensPerLamp = 1000.0f;
  const std::vector<IntensityPlane> planes = DataSheetPlanes(d);
  EXPECT_DOUBLE_EQ(LinearHalfRange(planes), 15.0);
  RecordingCanvas canvas(400, 300);
  const LinearFrame f = DrawLinearIntensityPlot(canvas, 0, 0, 400, 300, planes);
  EXPECT_EQ(f.scaleMax, 2000.0);
  const std::vector<std::vector<Point>> lines = PolylinesIn(canvas, planes[0].colour);
  ASSERT_EQ(lines.size(), 1u);
  for (int g = -15; g <= 15; ++g) {
    const double cd = std::abs(g) < 10 ? 2000.0 * (1.0 - std::abs(g) / 10.0) : 0.0;
    EXPECT_TRUE(Contains(lines[0], LinearPoint(f, g, cd))) << g;
  }
  EXPECT_NE(canvas.FindText("-10\xC2\xB0"), nullptr);
}

TEST(BeamCone, IlluminanceAndDiameterBelowTheLuminaire) {
  // Lambertian 1000 cd at nadir: beam 120 degrees; at h the centre gets 1000 / h^2 lx and the
  // beam is 2 h tan 60 across.
  const SlotPhotometry d = testing::MakeRotational(
      testing::AngleRange(0, 90, 5), [](double g) { return 1000.0 * std::cos(g * kRad); });
  const std::vector<ConeRow> rows = ComputeBeamCone(d);
  ASSERT_EQ(rows.size(), 5u);
  for (size_t k = 0; k < rows.size(); ++k) {
    const double h = static_cast<double>(k + 1);
    EXPECT_DOUBLE_EQ(rows[k].height, h);
    EXPECT_NEAR(rows[k].centreLux, 1000.0 / (h * h), 1e-9);
    EXPECT_NEAR(rows[k].diameterFirst, 2.0 * h * std::tan(60.0 * kRad), 1e-6);
  }
  RecordingCanvas canvas(500, 300);
  DrawConeDiagram(canvas, 0, 0, 500, 300, rows, "C0-C180", "C90-C270");
  EXPECT_NE(canvas.FindText("2 m: 250 lx, 6.93 m / 6.93 m"), nullptr);
}

TEST(LuminaireDataSheet, FiguresBugAndThePlanesAsked) {
  SlotPhotometry d =
      testing::MakeRotational(testing::AngleRange(0, 180, 5), [](double) { return 100.0; });
  d.FileName = "/somewhere/iso.ies";
  d.LumensPerLamp = 5000.0f;
  DataSheetOptions options;
  const Result<BugThresholds> thresholds = LoadBugThresholds();
  ASSERT_TRUE(thresholds.ok());
  options.bug = RateBug(ComputeBugZones(d), thresholds.value(), true);
  options.hiddenPlanes = {"C90-C270"};
  RecordingCanvas canvas(1240, 1754);
  DrawLuminaireDataSheet(canvas, d, options);
  EXPECT_NE(canvas.FindText("iso.ies"), nullptr);
  EXPECT_NE(canvas.FindText("B0 U4 G1 (limited by -, UH, FVH; mounted level)"), nullptr);
  // 4 pi 100 = 1256.6 lm.
  EXPECT_NE(canvas.FindText("1256.6 lm"), nullptr);
  EXPECT_NE(canvas.FindText("Zonal lumens"), nullptr);
  const std::vector<IntensityPlane> all = DataSheetPlanes(d);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_FALSE(PolylinesIn(canvas, all[0].colour).empty());
  EXPECT_TRUE(PolylinesIn(canvas, all[1].colour).empty());
}

// A 0.6 m square panel of uniform luminance, I = 3000 / pi cos(gamma) downwards, 3000 lm: a
// luminaire the tabular UGR method takes.
SlotPhotometry Panel() {
  const double i0 = 3000.0 / std::numbers::pi;
  SlotPhotometry d = testing::MakeTable(
      testing::AngleRange(0, 180, 5), testing::AngleRange(0, 90, 15),
      [&](double, double v) { return v < 90.0 ? i0 * std::cos(v * kRad) : 0.0; });
  d.LumensPerLamp = 3000.0f;
  d.Width = d.Length = 0.6f;
  d.IsMetres = true;
  d.FileName = "panel.ies";
  return d;
}

std::string OneDecimal(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", x);
  return buf;
}

TEST(LuminaireDataSheet, UgrTableCellsAreTheTablesValuesToOneDecimal) {
  const SlotPhotometry d = Panel();
  const DataSheetOptions options = DataSheetOptionsOf(d);
  ASSERT_TRUE(options.ugrTable.has_value()) << options.ugrProblem;
  // The table the sheet holds is the engine's at the standard spacing over the data folder.
  const auto guth = GuthPositionIndex::Load();
  const auto factors = Cie190Factors::Load();
  ASSERT_TRUE(guth.ok() && factors.ok());
  const auto table = ComputeUgrTable(d, kUgrSpacingStandard, guth.value(), factors.value());
  ASSERT_TRUE(table.ok());
  ASSERT_EQ(table->rooms.size(), 19u);
  RecordingCanvas canvas(1240, 1754);
  DrawLuminaireDataSheet(canvas, d, options);
  EXPECT_NE(canvas.FindText("UGR table (tabular method), SHR 1, F0 = 3000 lm"), nullptr);
  const std::vector<CanvasCall> texts = canvas.Texts();
  size_t at = 0;
  while (at < texts.size() && texts[at].text != "Viewed endwise") ++at;
  ASSERT_LT(at, texts.size());
  ++at;
  // The heads: X, Y and the five reflectances twice, in one row from left to right.
  ASSERT_GE(texts.size(), at + 12 + 19 * 12);
  const auto row = [&](size_t from) {
    std::vector<CanvasCall> cells(texts.begin() + static_cast<std::ptrdiff_t>(from),
                                  texts.begin() + static_cast<std::ptrdiff_t>(from + 12));
    std::sort(cells.begin(), cells.end(), [](const CanvasCall& a, const CanvasCall& b) {
      return a.points.front().x < b.points.front().x;
    });
    std::vector<std::string> out;
    for (const CanvasCall& c : cells) {
      EXPECT_EQ(c.points.front().y, cells.front().points.front().y) << c.text;
      out.push_back(c.text);
    }
    return out;
  };
  EXPECT_EQ(row(at), (std::vector<std::string>{"X", "Y", "70/50/20", "70/30/20", "50/50/20",
                                               "50/30/20", "30/30/20", "70/50/20", "70/30/20",
                                               "50/50/20", "50/30/20", "30/30/20"}));
  for (size_t r = 0; r < 19; ++r) {
    const UgrTableRoom& room = table->rooms[r];
    std::vector<std::string> expected = {std::to_string(room.x) + "H",
                                         std::to_string(room.y) + "H"};
    for (double v : room.crosswise) expected.push_back(OneDecimal(v));
    for (double v : room.endwise) expected.push_back(OneDecimal(v));
    EXPECT_EQ(row(at + 12 + 12 * r), expected) << room.x << "H x " << room.y << "H";
  }
}

TEST(LuminaireDataSheet, EveryTextInsideTheSheetAndClearOfTheOthers) {
  SlotPhotometry noArea = Panel();
  noArea.Width = noArea.Length = 0.0f;  // no UGR table: its reason is written instead
  struct Case {
    const char* name;
    SlotPhotometry file;
    int width, height;
    const char* ugr;  // the UGR text it shows: the table's title, or the line in its place
  };
  const char* kTable = "UGR table (tabular method), SHR 1, F0 = 3000 lm";
  // The window draws its page at 620 x 877 and magnifies it; the sheet files and the report
  // draw on pages of their own sizes.
  const Case cases[] = {
      {"window", Panel(), 620, 877, kTable},
      {"sheet file", Panel(), 1240, 1754, kTable},
      {"report page", Panel(), 2480, 3508, kTable},
      // A4 at 1200 dots per inch inside margins of 10 mm.
      {"printed page", Panel(), 8972, 13088, kTable},
      {"landscape", Panel(), 1754, 1240, kTable},
      {"no UGR table", noArea, 1240, 1754,
       "UGR: UGR cannot be calculated: the file gives no luminous area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas(c.width, c.height);
    DrawLuminaireDataSheet(canvas, c.file, DataSheetOptionsOf(c.file));
    const std::vector<testing::Written> rects = testing::WrittenTexts(canvas);
    ASSERT_FALSE(rects.empty());
    for (const testing::Written& r : rects) {
      EXPECT_GE(r.left, 0) << r.text;
      EXPECT_GE(r.top, 0) << r.text;
      EXPECT_LE(r.right, c.width) << r.text;
      EXPECT_LE(r.bottom, c.height) << r.text;
    }
    EXPECT_EQ(testing::FirstOverlap(rects), "");
    EXPECT_NE(canvas.FindText(c.ugr), nullptr) << c.ugr;
  }
  // Where the rooms cannot be written in a readable font, the room most catalogues quote is.
  RecordingCanvas squat(1240, 700);
  DrawLuminaireDataSheet(squat, Panel(), DataSheetOptionsOf(Panel()));
  EXPECT_EQ(squat.FindText(kTable), nullptr);
  bool quoted = false;
  for (const testing::Written& r : testing::WrittenTexts(squat)) {
    quoted = quoted || r.text.rfind("UGR: 4H x 8H, 70/50/20, SHR 1: crosswise ", 0) == 0;
    EXPECT_LE(r.bottom, 700) << r.text;
  }
  EXPECT_TRUE(quoted);
  EXPECT_EQ(testing::FirstOverlap(testing::WrittenTexts(squat)), "");
}

}  // namespace
}  // namespace veltaro

#include "engine/printing/PrintedIsoLux.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/diagrams/BandColours.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/printing/DiagramPages.h"
#include "tests/printing/PrintFixtures.h"
#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::kPageHeight;
using testing::kPageWidth;
using testing::RecordingCanvas;

// 100 lx on the left edge falling to 0 on the right: every band lies in a strip of its own, band
// k between 0.1 k and 0.1 (k + 1) of the width (band 6 from 0.6 on).
CalculationResult FallingToTheRight(float lx = 20.0f, float ly = 10.0f) {
  return testing::MakeResult(41, 21, lx, ly,
                             [](int, int c) { return 100.0f * (1.0f - c / 40.0f); });
}

// The box of an iso-lux page whose title ended at y = 130.
PrintBox PageBox() {
  return DiagramPrintBox(DiagramKind::IsoLux, kPageWidth, kPageHeight, 130);
}

IsoLuxPageSettings Style(bool shade, bool grey) {
  IsoLuxPageSettings s;
  s.IsoLShade = shade;
  s.IsoLGrey = grey;
  return s;
}

TEST(FitPrintBox, KeepsTheAreasProportionsCentredInTheBox) {
  const PrintBox box{40, 720, 680, 100, 815, 715};
  // Wide: the height shrinks to 340 and the diagram is centred vertically.
  EXPECT_EQ(FitPrintBox(box, 20.0, 10.0), (PrintBox{40, 720, 680, 287, 815, 340}));
  // Twice as wide exactly as the box's width allows.
  EXPECT_EQ(FitPrintBox(box, 680.0, 340.0).Height, 340);
  // Tall: the width shrinks to round(357.5) = 358, centred horizontally; Right stays.
  EXPECT_EQ(FitPrintBox(box, 10.0, 20.0), (PrintBox{201, 720, 358, 100, 815, 715}));
}

// A canvas without pixels for pages at printer resolution: it keeps the extent of the fill.
class ExtentCanvas final : public Canvas {
 public:
  ExtentCanvas(int w, int h) : w_(w), h_(h) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  void SetPen(const Pen& p) override { pen_ = p; }
  Pen GetPen() const override { return pen_; }
  void SetBrush(const Brush& b) override { brush_ = b; }
  Brush GetBrush() const override { return brush_; }
  void SetFont(const Font& f) override { font_ = f; }
  Font GetFont() const override { return font_; }
  void SetTextBackground(TextBackground) override {}
  TextBackground GetTextBackground() const override { return TextBackground::Opaque; }
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  Point PenPosition() const override { return {}; }
  void Polyline(std::span<const Point>) override {}
  void FillRect(int l, int t, int r, int b) override {
    ++fills;
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  }
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  void Polygon(std::span<const Point>) override {}
  void TextOut(int, int, std::string_view) override {}
  int TextWidth(std::string_view t) const override {
    return static_cast<int>(t.size()) * font_.pixelHeight / 2;
  }
  int TextHeight(std::string_view) const override { return font_.pixelHeight; }
  Rgb GetPixel(int, int) const override { return colours::kWhite; }
  void SetPixel(int, int, Rgb) override {}
  std::unique_ptr<Canvas> CreateBitmap(int, int) const override { return nullptr; }

  long fills = 0;
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;

 private:
  int w_, h_;
  Pen pen_;
  Brush brush_;
  Font font_;
};

// An A4 page at 1200 dpi gives a box of some 8400 dots, far more than a raster of 1000 cells
// covers: the raster grows with the box, and the fill reaches its far edges without passing them.
TEST(PrintIsoLux, TheRasterCoversTheWholeBoxAtPrinterResolution) {
  constexpr int kPw = 9917, kPh = 14033;
  const PrintBox page = DiagramPrintBox(DiagramKind::IsoLux, kPw, kPh, 1600);
  const CalculationResult result = FallingToTheRight(40.0f, 20.0f);
  const PrintBox fitted = FitPrintBox(page, 40.0, 20.0);
  const RasterSize size = IsoLuxRasterSize(fitted);
  EXPECT_EQ(size.Columns, fitted.Width / 5);
  EXPECT_GT(size.Columns, 1000);

  ExtentCanvas canvas(kPw, kPh);
  ASSERT_TRUE(PrintIsoLux(canvas, result, page, Style(true, false)).ok);
  // Cells 1 to n - 2 are painted, each 3 dots beyond its square.
  EXPECT_EQ(canvas.left, fitted.Left + 5 - 3);
  EXPECT_EQ(canvas.top, fitted.Top + 5 - 3);
  EXPECT_EQ(canvas.right, fitted.Left + 5 * (size.Columns - 2) + 5 + 3);
  EXPECT_EQ(canvas.bottom, fitted.Top + 5 * (size.Rows - 2) + 5 + 3);
  EXPECT_LE(canvas.right, fitted.Left + fitted.Width + 3);
  EXPECT_LE(canvas.bottom, fitted.Top + fitted.Height + 3);
}

TEST(PrintIsoLux, ARasterThatCannotBeHadIsRefusedBeforeAnythingIsDrawn) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  IsoLuxPageSettings settings = Style(true, false);
  settings.RasterByteLimit = 1000;
  const Status status = PrintIsoLux(canvas, FallingToTheRight(), PageBox(), settings);
  EXPECT_FALSE(status.ok);
  EXPECT_EQ(status.message.text, "Insufficient Memory");
  EXPECT_EQ(status.message.kind, MessageKind::Error);
  EXPECT_TRUE(canvas.Calls().empty());
}

// The colour at the fraction fx of the fitted box's width, a quarter of the way down (clear of
// the labels, which the scans put on the middle row).
Rgb ColourAt(const RecordingCanvas& canvas, const PrintBox& fitted, double fx) {
  return canvas.GetPixel(fitted.Left + static_cast<int>(fx * fitted.Width),
                         fitted.Top + fitted.Height / 4);
}

TEST(PrintIsoLux, ShadingPaintsEveryBandInItsPrintedColour) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  ASSERT_TRUE(PrintIsoLux(canvas, FallingToTheRight(), PageBox(), Style(true, false)).ok);
  const PrintBox fitted = FitPrintBox(PageBox(), 20.0, 10.0);
  const double centres[] = {0.04, 0.15, 0.25, 0.35, 0.45, 0.55, 0.8};
  for (int band = 0; band < kContourBandCount; ++band)
    EXPECT_EQ(ColourAt(canvas, fitted, centres[band]), kBandColours[band]) << band;
  // No frame with shading.
  for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Kind::Polyline))
    EXPECT_NE(call.points.front(), (Point{fitted.Left + 3, fitted.Top + 3}));
}

TEST(PrintIsoLux, LinesPaintOnlyTheContoursAndFrameTheDiagram) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  ASSERT_TRUE(PrintIsoLux(canvas, FallingToTheRight(), PageBox(), Style(false, false)).ok);
  const PrintBox fitted = FitPrintBox(PageBox(), 20.0, 10.0);
  EXPECT_EQ(ColourAt(canvas, fitted, 0.04), colours::kWhite);
  EXPECT_EQ(ColourAt(canvas, fitted, 0.8), colours::kWhite);

  // Along the row, each of the six levels leaves a line in the colour of the band above it, and
  // the band below the lowest level is never painted.
  std::set<std::tuple<int, int, int>> seen;
  for (int x = fitted.Left + 10; x < fitted.Left + fitted.Width - 10; ++x) {
    const Rgb c = canvas.GetPixel(x, fitted.Top + fitted.Height / 4);
    seen.insert({c.r, c.g, c.b});
  }
  std::set<std::tuple<int, int, int>> expected{{255, 255, 255}};
  for (int band = 0; band < 6; ++band)
    expected.insert({kBandColours[band].r, kBandColours[band].g, kBandColours[band].b});
  EXPECT_EQ(seen, expected);

  const std::vector<Point> frame{{fitted.Left + 3, fitted.Top + 3},
                                 {fitted.Left + fitted.Width + 3, fitted.Top + 3},
                                 {fitted.Left + fitted.Width + 3, fitted.Top + fitted.Height + 3},
                                 {fitted.Left + 3, fitted.Top + fitted.Height + 3},
                                 {fitted.Left + 3, fitted.Top + 3}};
  const std::vector<CanvasCall> polylines = canvas.CallsOf(CanvasCall::Kind::Polyline);
  const auto framed = std::find_if(polylines.begin(), polylines.end(),
                                   [&](const CanvasCall& c) { return c.points == frame; });
  ASSERT_NE(framed, polylines.end());
  EXPECT_EQ(framed->pen.width, 6);
}

TEST(PrintIsoLux, GreyScaleShadesByTheValue) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  ASSERT_TRUE(PrintIsoLux(canvas, FallingToTheRight(), PageBox(), Style(false, true)).ok);
  const PrintBox fitted = FitPrintBox(PageBox(), 20.0, 10.0);
  for (double fx : {0.2, 0.5, 0.7}) {
    const Rgb c = ColourAt(canvas, fitted, fx);
    EXPECT_EQ(c.r, c.g);
    EXPECT_EQ(c.g, c.b);
    EXPECT_NEAR(c.r, 255.0 * (1.0 - fx), 6.0) << fx;
  }
  // No contour labels in grey scale.
  EXPECT_TRUE(canvas.CallsOf(CanvasCall::Kind::CreateBitmap).empty());
  EXPECT_EQ(canvas.FindText("60.0"), nullptr);
}

TEST(PrintIsoLux, ContourLabelsPrintThreeFigures) {
  // Levels the scans cannot meet exactly (a value equal to a level is no crossing).
  const CalculationResult result = testing::MakeResult(
      41, 21, 20.0f, 10.0f, [](int, int c) { return 99.0f - 97.0f * c / 40.0f; });
  RecordingCanvas lines(kPageWidth, kPageHeight);
  ASSERT_TRUE(PrintIsoLux(lines, result, PageBox(), Style(false, false)).ok);
  for (const char* label : {"89.1", "79.2", "69.3", "59.4", "49.5", "39.6"}) {
    const CanvasCall* text = lines.FindText(label);
    ASSERT_NE(text, nullptr) << label;
    EXPECT_EQ(text->background, TextBackground::Opaque);
    EXPECT_EQ(text->font.pixelHeight, 14);  // round(0.0125 x 1132)
  }
  // Over shading they are copied glyph by glyph.
  RecordingCanvas shaded(kPageWidth, kPageHeight);
  ASSERT_TRUE(PrintIsoLux(shaded, result, PageBox(), Style(true, false)).ok);
  EXPECT_EQ(shaded.FindText("89.1"), nullptr);
  EXPECT_EQ(shaded.CallsOf(CanvasCall::Kind::CreateBitmap).size(), 6u);
}

// The legend's two rows of three under the box (Bottom = 815, FL = 18), then the statistics.
TEST(PrintIsoLux, LegendAndStatistics) {
  struct Case {
    bool shade, grey;
    std::string first;
    Rgb firstSwatch, lastSwatch;
  };
  const Case cases[] = {
      {true, false, "> 90.0 lx  (90% Max)", colours::kRed, colours::kNavy},
      {false, false, "90.0 lx  (90% Max)", colours::kRed, colours::kNavy},
      {false, true, "90.0 lx  (90% Max)", Rgb::Grey(230), Rgb::Grey(102)},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(kPageWidth, kPageHeight);
    ASSERT_TRUE(PrintIsoLux(canvas, FallingToTheRight(), PageBox(), Style(c.shade, c.grey)).ok);
    const std::vector<CanvasCall> swatches = canvas.CallsOf(CanvasCall::Kind::Rectangle);
    ASSERT_EQ(swatches.size(), 6u);
    EXPECT_EQ(swatches[0].points[0], (Point{80, 869}));
    EXPECT_EQ(swatches[0].points[1], (Point{107, 896}));
    EXPECT_EQ(swatches[1].points[0], (Point{320, 869}));
    EXPECT_EQ(swatches[3].points[0], (Point{80, 905}));
    EXPECT_EQ(swatches[5].points[0], (Point{560, 905}));
    EXPECT_EQ(swatches[0].brush.colour, c.firstSwatch);
    EXPECT_EQ(swatches[5].brush.colour, c.lastSwatch);
    const CanvasCall* first = canvas.FindText(c.first);
    ASSERT_NE(first, nullptr) << c.first;
    EXPECT_EQ(first->points[0], (Point{116, 878}));
    EXPECT_NE(canvas.FindText(std::string(c.shade ? "> " : "") + "40.0 lx  (40% Max)"), nullptr);

    // Min is 0 on the right edge.
    const std::string stats = "Illuminance:   Max = 100 lx      Min = 0.00 lx      Ave = 50.0 lx";
    const CanvasCall* line = canvas.FindText(stats);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points[0], (Point{(800 - static_cast<int>(stats.size()) * 9) / 2, 941}));
    EXPECT_NE(canvas.FindText("Max / Min = Undefinable      Ave / Min = Undefinable"), nullptr);
  }
}

// Levels of the user's: one legend entry each, in lux without a share of the maximum, laid out
// as the first entries of the fractions are.
TEST(PrintIsoLux, TheLegendOfChosenLevels) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  IsoLuxPageSettings style = Style(false, false);
  style.Levels.Mode = IsoLuxLevelMode::LuxValues;
  style.Levels.LuxValues = {75, 25};
  ASSERT_TRUE(PrintIsoLux(canvas, FallingToTheRight(), PageBox(), style).ok);
  const std::vector<CanvasCall> swatches = canvas.CallsOf(CanvasCall::Kind::Rectangle);
  ASSERT_EQ(swatches.size(), 2u);
  EXPECT_EQ(swatches[1].points[0], (Point{320, 869}));
  const CanvasCall* first = canvas.FindText("75.0 lx");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->points[0], (Point{116, 878}));
  EXPECT_NE(canvas.FindText("25.0 lx"), nullptr);
  EXPECT_EQ(canvas.FindText("90.0 lx  (90% Max)"), nullptr);
}

TEST(PrintIsoLux, ThePagesTakeTheProjectsLevels) {
  auto model = std::make_unique<ProjectModel>();
  model->IsoLuxLevels.Mode = IsoLuxLevelMode::RoundValues;
  EXPECT_EQ(IsoLuxPageSettingsOf(*model, CalcKind::Tennis).Levels, model->IsoLuxLevels);
}

TEST(PrintIsoLux, RatiosWhenTheMinimumIsNotZero) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  const CalculationResult result =
      testing::MakeResult(11, 11, 10.0f, 10.0f, [](int, int c) { return c < 5 ? 40.0f : 10.0f; });
  ASSERT_TRUE(PrintIsoLux(canvas, result, PageBox(), Style(false, false)).ok);
  EXPECT_NE(canvas.FindText("Max / Min = 4.000      Ave / Min = 2.364"), nullptr);
}

TEST(PrintIsoLux, AxisTitlesGoAboveOnlyForAreasMoreThanTwiceAsWideAsHigh) {
  struct Case {
    float lx, ly;
    bool above;
  };
  for (const Case& c : {Case{20.0f, 10.0f, false}, Case{30.0f, 10.0f, true}}) {
    RecordingCanvas canvas(kPageWidth, kPageHeight);
    ASSERT_TRUE(
        PrintIsoLux(canvas, FallingToTheRight(c.lx, c.ly), PageBox(), Style(false, false)).ok);
    const PrintBox fitted = FitPrintBox(PageBox(), c.lx, c.ly);
    const int fh = 1132 / 80;
    const int x = fitted.Left + fitted.Width + fh / 4;
    const int y = c.above
                      ? fitted.Top - 3 * fh
                      : fitted.Top + static_cast<int>(std::nearbyint(0.125 * fitted.Height)) - fh;
    const CanvasCall* distance = canvas.FindText("Distance");
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->points[0], (Point{x, y})) << c.lx << " x " << c.ly;
    EXPECT_EQ(canvas.FindText("(m)")->points[0], (Point{x, y + fh}));
    const CanvasCall* axis = canvas.FindText("Distance (m)");
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->points[0].x, fitted.Left + fitted.Width - 12 * 7);
  }
}

TEST(PrintIsoLux, DistanceScalesRunAlongTheBottomAndTheRight) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  ASSERT_TRUE(
      PrintIsoLux(canvas, FallingToTheRight(30.0f, 32.4f), PageBox(), Style(false, false)).ok);
  for (const char* text : {"0.0", "7.5", "15.0", "22.5", "30.0", "8.1", "16.2", "24.3", "32.4"})
    EXPECT_NE(canvas.FindText(text), nullptr) << text;
}

// A cross road of 60 m arms and a 10 m lane, its luminaires generated as a report would: those
// of the arms beyond the 130 m square (y = 165 m, for one) would stand over the title and the
// statistics line. Every circle drawn has its centre on the plot, and each luminaire over the
// square has its circle.
TEST(PrintIsoLux, ACrossRoadsLuminairesAreDrawnOnlyOverThePlot) {
  RoadwaySettings road;
  road.Arrangement = RoadwayArrangement::CrossRoad;
  road.BeyondLeft = road.BeyondRight = true;
  const Result<PlacementList> placements = GenerateRoadwayPlacements(road);
  ASSERT_TRUE(placements.ok());
  CalculationResult result =
      testing::MakeResult(27, 27, 130.0f, 130.0f, [](int r, int c) { return 10.0f + r + c; });
  result.Placements = placements.value();
  int overTheSquare = 0;
  for (int k = 0; k < result.Placements.Count; ++k) {
    const LuminairePlacement& p = result.Placements[k];
    if (p.x >= 0 && p.x <= 130 && p.y >= 0 && p.y <= 130) ++overTheSquare;
  }
  ASSERT_LT(overTheSquare, result.Placements.Count);  // some stand beyond it

  IsoLuxPageSettings settings = Style(false, false);
  settings.IsoLLumType = LuminaireMarker::Circles;
  settings.Flags.PageShowsLuminaires = true;
  settings.Flags.PageIsRoadway = true;
  settings.Arrangement = RoadwayArrangement::CrossRoad;
  settings.RoadLength = road.RoadLength;
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  ASSERT_TRUE(PrintIsoLux(canvas, result, PageBox(), settings).ok);
  const PrintBox plot = FitPrintBox(PageBox(), 130.0, 130.0);
  const std::vector<CanvasCall> circles = canvas.CallsOf(CanvasCall::Kind::Ellipse);
  EXPECT_EQ(static_cast<int>(circles.size()), overTheSquare);
  for (const CanvasCall& circle : circles) {
    const int x = (circle.points[0].x + circle.points[1].x) / 2;
    const int y = (circle.points[0].y + circle.points[1].y) / 2;
    EXPECT_GE(x, plot.Left);
    EXPECT_LE(x, plot.Left + plot.Width);
    EXPECT_GE(y, plot.Top);
    EXPECT_LE(y, plot.Top + plot.Height);
  }
}

// A room by radiosity adds its surfaces' averages, centred a line (FL = 18) under the ratios.
TEST(PrintIsoLux, SurfaceAveragesOfARadiosityRoom) {
  CalculationResult result = FallingToTheRight();
  result.Surfaces = SurfaceIlluminances{33.4, 159.0, 65.3, {}};
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  ASSERT_TRUE(PrintIsoLux(canvas, result, PageBox(), Style(false, false)).ok);
  const std::string text = "Ceiling = 33.4 lx   Walls = 65.3 lx   Floor = 159 lx";
  const CanvasCall* line = canvas.FindText(text);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->points[0], (Point{(800 - static_cast<int>(text.size()) * 9) / 2, 941 + 2 * 18}));
}

}  // namespace
}  // namespace veltaro

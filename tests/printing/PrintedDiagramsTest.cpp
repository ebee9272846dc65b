// The printed 3D lux web and tabulation.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/printing/DiagramPages.h"
#include "engine/printing/PrintedLuxWeb.h"
#include "engine/printing/PrintedTabulation.h"
#include "tests/printing/PrintFixtures.h"
#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::kPageHeight;
using testing::kPageWidth;
using testing::RecordingCanvas;

// A 20 x 10 m area in a box of 600 x 500 dots from (100, 200): the front corner F lies at
// (400, 500) in the box.
TEST(PrintLuxWeb, SixDistanceLabelsOnEachSideTheLastAtTheFrontCorner) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  PrintLuxWeb(canvas, testing::MakeUniformResult(10, 10, 20.0f, 10.0f, 37.0f),
              {100, 700, 600, 200, 700, 500});
  for (const char* text : {"0.0", "4.0", "8.0", "12.0", "16.0", "20.0", "2.0", "6.0", "10.0"})
    EXPECT_NE(canvas.FindText(text), nullptr) << text;
  // The font is 1132 div 75 = 15 dots, 7 a letter here.
  const CanvasCall* lastX = canvas.FindText("20.0");
  const CanvasCall* lastY = canvas.FindText("10.0");
  ASSERT_NE(lastX, nullptr);
  ASSERT_NE(lastY, nullptr);
  EXPECT_EQ(lastX->points[0], (Point{500 - 28 - 5, 705}));
  EXPECT_EQ(lastY->points[0], (Point{505, 705}));
  EXPECT_EQ(lastX->font.colour, colours::kBlue);
  EXPECT_TRUE(lastX->font.bold);
  // Titles in red.
  const CanvasCall* title = canvas.FindText("Illuminance");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.colour, colours::kRed);
}

TEST(PrintLuxWeb, OnlyAFaceWhoseFirstCornerIsNegativeIsLeftOut) {
  // Ten points each way: 9 x 9 faces; grid point (0, 1) is the first corner of the back-left face.
  struct Case {
    float value;
    size_t faces;
  };
  for (const Case& c : {Case{0.0f, 81}, Case{-1.0f, 80}}) {
    RecordingCanvas canvas(kPageWidth, kPageHeight);
    PrintLuxWeb(
        canvas,
        testing::MakeResult(10, 10, 10.0f, 10.0f,
                            [&](int r, int col) { return r == 0 && col == 1 ? c.value : 40.0f; }),
        {100, 700, 600, 200, 700, 500});
    const std::vector<CanvasCall> faces = canvas.CallsOf(CanvasCall::Kind::Polygon);
    EXPECT_EQ(faces.size(), c.faces) << c.value;
    for (const CanvasCall& face : faces)
      EXPECT_EQ(face.pen, (Pen{colours::kBlue, 2, PenMode::Copy}));
  }
}

// The tabulation page's box on an 800 x 1132 page below a title ending at 200: 720 x 762 dots
// from (40, 200), moved down two lines of 14 dots; columns 720 / 21 and rows 30.48 dots apart.
TEST(PrintTabulation, TheTablePitchedToTheBox) {
  const PrintBox box = DiagramPrintBox(DiagramKind::Tabulation, kPageWidth, kPageHeight, 200);
  ASSERT_EQ(box, (PrintBox{40, 760, 720, 200, 962, 762}));
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  PrintTabulation(canvas, testing::MakeUniformResult(50, 50, 20.0f, 10.0f, 123.4f), box);

  const std::vector<CanvasCall> texts = canvas.Texts();
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const CanvasCall& t) { return t.text == "123"; }),
            400);
  EXPECT_EQ(canvas.FindText("0.25")->points[0], (Point{40, 319}));  // row 0's heading
  // From 10 m on, even columns' headings half a line down, odd ones half a line up.
  EXPECT_EQ(canvas.FindText("0.50")->points[0], (Point{74, 296}));
  EXPECT_EQ(canvas.FindText("1.50")->points[0], (Point{109, 282}));
  EXPECT_EQ(canvas
                .FindText("Illuminance:       Average = 123 lx       Maximum = 123 lx       "
                          "Minimum = 123 lx")
                ->points[0],
            (Point{40, 228}));
  const CanvasCall* ratios = canvas.FindText("Max / Min: 1.000         Ave / Min: 1.000");
  ASSERT_NE(ratios, nullptr);
  EXPECT_EQ(ratios->points[0], (Point{40 + 19 * 8, 244}));
  EXPECT_EQ(canvas.FindText("Distance (m)    ")->points[0], (Point{760 - 16 * 8, 258}));
  EXPECT_EQ(canvas.FindText("(m)")->points[0], (Point{59 - 3 * 8, 960}));

  const std::vector<CanvasCall> rule = canvas.CallsOf(CanvasCall::Kind::LineTo);
  ASSERT_EQ(rule.size(), 2u);
  EXPECT_EQ(rule[0].points, (std::vector<Point>{{760, 309}, {59, 309}}));
  EXPECT_EQ(rule[1].points, (std::vector<Point>{{59, 309}, {59, 929}}));
  EXPECT_EQ(rule[0].pen.width, 4);
}

TEST(PrintTabulation, NarrowAreasKeepTheHeadingsOnOneLine) {
  const PrintBox box = DiagramPrintBox(DiagramKind::Tabulation, kPageWidth, kPageHeight, 200);
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  PrintTabulation(canvas, testing::MakeUniformResult(50, 50, 8.0f, 10.0f, 0.0f), box);
  EXPECT_EQ(canvas.FindText("0.20")->points[0].y, 289);
  EXPECT_EQ(canvas.FindText("0.60")->points[0].y, 289);
  EXPECT_NE(canvas.FindText("Max / Min: Undefinable         Ave / Min: Undefinable"), nullptr);
}

TEST(PrintTabulation, SurfaceAveragesOfARadiosityRoomBesideTheLowerLabel) {
  const PrintBox box = DiagramPrintBox(DiagramKind::Tabulation, kPageWidth, kPageHeight, 200);
  CalculationResult result = testing::MakeUniformResult(50, 50, 20.0f, 10.0f, 123.4f);
  result.Surfaces = SurfaceIlluminances{33.4, 159.0, 65.3, {70.1, 60.2, 64.0, 66.7}};
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  PrintTabulation(canvas, result, box);
  const CanvasCall* line = canvas.FindText("Ceiling = 33.4 lx   Walls = 65.3 lx   Floor = 159 lx");
  ASSERT_NE(line, nullptr);
  // In the ratios' column, level with "Distance" (row pitch 30.48 / 1.2 dots from the box top).
  EXPECT_EQ(line->points[0].x, 40 + 19 * 8);
  EXPECT_EQ(line->points[0].y, canvas.FindText("Distance")->points[0].y);
}

}  // namespace
}  // namespace veltaro

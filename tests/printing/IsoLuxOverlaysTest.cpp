#include "engine/printing/IsoLuxOverlays.h"

#include <gtest/gtest.h>

#include "tests/printing/PrintFixtures.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::kPageHeight;
using testing::kPageWidth;
using testing::RecordingCanvas;

std::vector<Point> Path(const RecordingCanvas& canvas) {
  std::vector<Point> path;
  for (const CanvasCall& call : canvas.Calls()) {
    if (call.kind == CanvasCall::Kind::MoveTo) path.push_back(call.points[0]);
    if (call.kind == CanvasCall::Kind::LineTo) path.push_back(call.points[1]);
  }
  return path;
}

// On a page 800 dots wide the rectangles are 2d x 2e with d = 8, e = 4; squares and circles
// have s = 6.
TEST(DrawLuminaireMarker, FourShapesSizedFromThePageWidth) {
  struct Case {
    LuminaireMarker marker;
    std::vector<Point> path;
  };
  const Case outlines[] = {
      {LuminaireMarker::HorizontalRectangles,
       {{392, 496}, {408, 496}, {408, 504}, {392, 504}, {392, 496}}},
      {LuminaireMarker::VerticalRectangles,
       {{396, 492}, {404, 492}, {404, 508}, {396, 508}, {396, 492}}},
      {LuminaireMarker::Squares, {{394, 494}, {406, 494}, {406, 506}, {394, 506}, {394, 494}}},
  };
  for (const Case& c : outlines) {
    RecordingCanvas canvas(kPageWidth, kPageHeight);
    DrawLuminaireMarker(canvas, 400, 500, c.marker, false);
    EXPECT_EQ(Path(canvas), c.path) << static_cast<int>(c.marker);
    // Outlines only: the diagram shows through.
    EXPECT_TRUE(canvas.CallsOf(CanvasCall::Kind::Rectangle).empty());
    EXPECT_EQ(canvas.GetPixel(400, 500), colours::kWhite);
    EXPECT_EQ(canvas.GetPen().width, 2);
  }
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  DrawLuminaireMarker(canvas, 400, 500, LuminaireMarker::Circles, false);
  const std::vector<CanvasCall> circles = canvas.CallsOf(CanvasCall::Kind::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].points, (std::vector<Point>{{394, 494}, {406, 506}}));
  EXPECT_EQ(circles[0].brush, (Brush{colours::kWhite, BrushStyle::Solid}));
  EXPECT_EQ(circles[0].pen.colour, colours::kBlack);
}

TEST(DrawLuminaireMarker, OverShadingTheSymbolsAreBlackWithAWhiteOutline) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  DrawLuminaireMarker(canvas, 400, 500, LuminaireMarker::Circles, true);
  const CanvasCall circle = canvas.CallsOf(CanvasCall::Kind::Ellipse).at(0);
  EXPECT_EQ(circle.brush.colour, colours::kBlack);
  EXPECT_EQ(circle.pen.colour, colours::kWhite);
}

// A box 400 x 200 dots for an area of 20 x 10 m: 20 dots a metre.
TEST(DrawLuminairePositions, PlacesEachLuminaireOnThePlanAndKeepsToTheBox) {
  const PrintBox box{100, 560, 400, 300, 600, 200};  // fitted: Right (560) is the page's edge
  PlacementList list;
  const auto add = [&list](float x, float y) {
    list[list.Count].x = x;
    list[list.Count].y = y;
    ++list.Count;
  };
  add(0.0f, 0.0f);    // the plan's corner
  add(10.0f, 2.5f);   // inside
  add(-0.5f, 5.0f);   // left of the area: never drawn
  add(22.0f, 5.0f);   // right of the area, within the page's Right: not over the plot
  add(23.5f, 5.0f);   // beyond Right
  add(10.0f, 11.0f);  // beyond the far edge: over the title on a roadway
  add(10.0f, -1.0f);  // beyond the near edge: over the statistics line on a roadway
  add(20.0f, 10.0f);  // the far corner, on the plot's edge
  const auto centres = [&](bool yUp) {
    RecordingCanvas canvas(kPageWidth, kPageHeight);
    DrawLuminairePositions(canvas, list, box, 560, 20.0, 10.0, yUp,
                           LuminaireMarker::HorizontalRectangles, false);
    std::vector<Point> found;
    for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Kind::MoveTo))
      found.push_back({call.points[0].x + 8, call.points[0].y + 4});
    return found;
  };
  // Indoors y grows downwards: y = 0 lies on the top edge.
  EXPECT_EQ(centres(false), (std::vector<Point>{{100, 300}, {300, 350}, {500, 500}}));
  // On a roadway y grows upwards: y = 0 lies on the bottom edge.
  EXPECT_EQ(centres(true), (std::vector<Point>{{100, 500}, {300, 450}, {500, 300}}));
}

TEST(DrawCrossRoadKerbs, AnLInEveryCornerOfTheCrossing) {
  // A cross road of 60 m roads and a 10 m lane: 130 m square on 390 dots, 180 dots of road.
  const PrintBox box{100, 490, 390, 200, 590, 390};
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  DrawCrossRoadKerbs(canvas, box, 130.0, 130.0, 60.0);
  const std::vector<Point> expected{
      {100, 380}, {280, 380}, {280, 200},  // top left
      {100, 410}, {280, 410}, {280, 590},  // bottom left
      {490, 380}, {310, 380}, {310, 200},  // top right
      {490, 410}, {310, 410}, {310, 590},  // bottom right
  };
  EXPECT_EQ(Path(canvas), expected);
  EXPECT_EQ(canvas.GetPen().width, 1);
}

// The same crossing: each corner is 180 x 180 dots, between the box's edge and the kerbs.
TEST(DrawCrossRoadCorners, EachCornerBlankedAndHatched) {
  const PrintBox box{100, 490, 390, 200, 590, 390};
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  DrawCrossRoadCorners(canvas, box, 130.0, 130.0, 60.0);
  const std::vector<CanvasCall> fills = canvas.CallsOf(CanvasCall::Kind::FillRect);
  const std::vector<std::pair<Point, Point>> corners{{{100, 200}, {280, 380}},
                                                     {{310, 200}, {490, 380}},
                                                     {{100, 410}, {280, 590}},
                                                     {{310, 410}, {490, 590}}};
  ASSERT_EQ(fills.size(), 8u);
  for (size_t k = 0; k < 4; ++k) {
    for (size_t f : {2 * k, 2 * k + 1}) {
      EXPECT_EQ(fills[f].points[0], corners[k].first) << k;
      EXPECT_EQ(fills[f].points[1], corners[k].second) << k;
    }
    EXPECT_EQ(fills[2 * k].brush.style, BrushStyle::Solid);
    EXPECT_EQ(fills[2 * k].brush.colour, colours::kWhite);
    EXPECT_EQ(fills[2 * k + 1].brush.style, BrushStyle::DiagonalHatch);
  }
  // The road between them is left as it was: the crossing's centre, (295, 395), stays white, and
  // inside a corner the hatch marks every eighth diagonal: (104, 200) has x + y = 304 = 38 x 8.
  EXPECT_EQ(canvas.GetPixel(295, 395), colours::kWhite);
  EXPECT_EQ(canvas.GetPixel(104, 200), colours::kBlack);
  EXPECT_EQ(canvas.GetPixel(105, 200), colours::kWhite);
}

}  // namespace
}  // namespace veltaro

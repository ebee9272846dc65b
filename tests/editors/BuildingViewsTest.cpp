#include "engine/editors/BuildingViews.h"

#include <gtest/gtest.h>

#include "engine/diagrams/BandColours.h"
#include "tests/support/RecordingCanvas.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;

TEST(BuildingResizeArea, DividerAndScalesOfEitherOrBothViews) {
  // A window 1000 pixels wide with a side panel of 330 and a top panel of 100, the status bar at
  // 700, both views at zoom level 8.
  const BuildingViewGeometry both =
      BuildingResizeArea(20.0, 10.0, true, true, 1000, 700, 0.8, 330, 100);
  EXPECT_EQ(both.divider, 665);
  EXPECT_EQ(both.topWidth, 260);
  EXPECT_EQ(both.topLeft, (330 + 665 - 260) / 2);
  EXPECT_EQ(both.wallLine, 120);
  EXPECT_FLOAT_EQ(both.topScale, 20.0f / 260);
  EXPECT_EQ(both.sideWallX, 980);  // 15 pixels clear of the edge behind a wall 5 deep
  EXPECT_EQ(both.groundLine, 695);
  EXPECT_EQ(both.sideHeight, 464);  // (700 - 100 - 20) x 0.8
  EXPECT_FLOAT_EQ(both.sideScale, 10.0f / 464);

  EXPECT_EQ(BuildingResizeArea(20, 10, true, false, 1000, 700, 0.8, 330, 100).divider, 1000);
  const BuildingViewGeometry side = BuildingResizeArea(20, 10, false, true, 1000, 700, 0.8, 330);
  EXPECT_EQ(side.divider, 330);
  EXPECT_FALSE(side.TopValid());
  EXPECT_TRUE(side.SideValid());
  EXPECT_FALSE(side.InTopView(200));
  // Neither asked for: the top view is shown.
  EXPECT_TRUE(BuildingResizeArea(20, 10, false, false, 1000, 700, 0.8).topView);

  // The top view's metres: x along the wall from its left end, y away from it.
  EXPECT_FLOAT_EQ(both.TopMetresX(both.topLeft + 130), 10.0f);
  EXPECT_FLOAT_EQ(both.TopMetresY(both.wallLine + 65), 5.0f);
  EXPECT_EQ(both.TopY(5.0), both.wallLine + 65);
  EXPECT_TRUE(both.InTopView(665));
  EXPECT_FALSE(both.InTopView(666));
  EXPECT_EQ(both.SideX(0.0), 980);
  EXPECT_EQ(both.SideY(10.0), 695 - 464);
}

BuildingViewGeometry Views() {
  // Divider at 500, wall line at 20, side wall at 995, ground at 695.
  return BuildingResizeArea(20.0, 10.0, true, true, 1000, 700, 1.0);
}

TEST(TopViewAimLine, TowardsTheWallOrAlongItsRow) {
  const BuildingViewGeometry g = Views();
  EXPECT_EQ(TopViewAimLine(g, {200, 120}, 0.0f), (PixelSegment{{200, 120}, {200, 20}}));
  EXPECT_EQ(TopViewAimLine(g, {200, 120}, 45.0f), (PixelSegment{{200, 120}, {300, 20}}));
  EXPECT_EQ(TopViewAimLine(g, {200, 120}, -45.0f), (PixelSegment{{200, 120}, {100, 20}}));
  EXPECT_EQ(TopViewAimLine(g, {200, 120}, 90.0f), (PixelSegment{{200, 120}, {500, 120}}));
  EXPECT_EQ(TopViewAimLine(g, {200, 120}, -90.0f), (PixelSegment{{200, 120}, {0, 120}}));
}

TEST(SideViewRay, RisesAtItsTiltAndStopsAtTheWallOrTheViewsEdges) {
  const BuildingViewGeometry g = Views();
  // Untilted or turned along the wall: straight up to the wall line.
  EXPECT_EQ(SideViewRay(g, 800, 600, 0.0f, 0.0f), (PixelSegment{{800, 600}, {800, 20}}));
  EXPECT_EQ(SideViewRay(g, 800, 600, -90.0f, 30.0f), (PixelSegment{{800, 600}, {800, 20}}));
  EXPECT_FALSE(SideViewRay(g, 400, 600, 0.0f, 0.0f).has_value());
  // Towards the wall (at x = 980) at 45 degrees: it rises as far as it runs, 180 pixels.
  EXPECT_EQ(SideViewRay(g, 800, 600, 0.0f, 45.0f), (PixelSegment{{800, 600}, {980, 420}}));
  // Turned 60 degrees the run to the wall is twice as long.
  EXPECT_EQ(SideViewRay(g, 800, 600, 60.0f, 45.0f), (PixelSegment{{800, 600}, {980, 240}}));
  // Horizontal.
  EXPECT_EQ(SideViewRay(g, 800, 600, 0.0f, 90.0f), (PixelSegment{{800, 600}, {980, 600}}));
  // Steep enough to leave the view at the wall line: cut there.
  // It would reach the wall 180 / tan 10 = 1021 pixels up, at -421: it ends where it crosses
  // row 20.
  EXPECT_EQ(SideViewRay(g, 800, 600, 0.0f, 10.0f),
            (PixelSegment{{800, 600}, {980 - RoundHalfEven(441.0 * 180 / 1021), 20}}));
  // Standing left of the divider: it enters where it crosses the divider.
  const std::optional<PixelSegment> far = SideViewRay(g, 300, 600, 0.0f, 45.0f);
  ASSERT_TRUE(far.has_value());
  EXPECT_EQ(far->from, (Point{500, 600 - 200}));
  EXPECT_EQ(far->to, (Point{980 - 100, 20}));
  // Aimed away from the wall it runs left to the divider.
  EXPECT_EQ(SideViewRay(g, 800, 600, 180.0f, 45.0f), (PixelSegment{{800, 600}, {500, 300}}));
  EXPECT_FALSE(SideViewRay(g, 450, 600, 180.0f, 45.0f).has_value());
}

TEST(DrawBuildingViews, HatchedWallsTitlesAndLuminaires) {
  RecordingCanvas canvas(1000, 700);
  BuildingScene scene;
  scene.geometry = Views();
  scene.background = Rgb::Grey(200);
  // 5 m from a 20 m wall at its middle, 2 m high, aimed straight at it and tilted 45.
  scene.luminaires = {{10, 5, 2, 0, 45, colours::kRed}};
  DrawBuildingViews(canvas, scene);
  const BuildingViewGeometry& g = scene.geometry;
  ASSERT_NE(canvas.FindText("Top View"), nullptr);
  ASSERT_NE(canvas.FindText("Side View"), nullptr);
  EXPECT_TRUE(canvas.FindText("Top View")->font.bold);
  EXPECT_EQ(canvas.FindText("Top View")->points[0].y, g.wallLine - 19);
  // The wall band: light yellow, hatched black.
  const int bandY = g.wallLine - 2;
  bool yellow = false, hatch = false;
  for (int x = g.topLeft + 1; x < g.topLeft + 20; ++x) {
    yellow |= canvas.GetPixel(x, bandY) == kWallColour;
    hatch |= canvas.GetPixel(x, bandY) == colours::kBlack;
  }
  EXPECT_TRUE(yellow);
  EXPECT_TRUE(hatch);
  // The divider: white, then grey.
  EXPECT_EQ(canvas.GetPixel(g.divider, 300), colours::kWhite);
  EXPECT_EQ(canvas.GetPixel(g.divider + 1, 300), Rgb::Grey(128));
  // The luminaire in both views, numbered, its line in the top view straight up to the wall.
  const std::vector<CanvasCall> dots = canvas.CallsOf(CanvasCall::Kind::Ellipse);
  ASSERT_EQ(dots.size(), 2u);
  const Point top{g.TopX(10), g.TopY(5)};
  EXPECT_EQ(dots[0].points[0], (Point{top.x - 3, top.y - 3}));
  const Point side{g.SideX(5), g.SideY(2)};
  EXPECT_EQ(dots[1].points[0], (Point{side.x - 3, side.y - 3}));
  EXPECT_EQ(canvas.GetPixel(top.x, (top.y + g.wallLine) / 2), colours::kRed);
  const std::vector<CanvasCall> texts = canvas.Texts();
  int ones = 0;
  for (const CanvasCall& t : texts) ones += t.text == "1";
  EXPECT_EQ(ones, 2);

  // One view alone fills the client and draws no divider.
  RecordingCanvas single(1000, 700);
  scene.geometry = BuildingResizeArea(20.0, 10.0, false, true, 1000, 700, 1.0);
  DrawBuildingViews(single, scene);
  EXPECT_EQ(single.FindText("Top View"), nullptr);
  ASSERT_NE(single.FindText("Side View"), nullptr);
  EXPECT_NE(single.GetPixel(1, 300), colours::kWhite);
}

TEST(DrawBuildingViews, TheWallsIsoLuxLinesLieOnItsFaceLaidDownInTheTopView) {
  RecordingCanvas canvas(1000, 700);
  BuildingScene scene;
  // The wall 490 pixels wide from column 5, 20 / 490 m a pixel, its foot on row 20.
  scene.geometry = Views();
  const BuildingViewGeometry& g = scene.geometry;
  ASSERT_EQ(g.topLeft, 5);
  ASSERT_EQ(g.topWidth, 490);
  // 8 m up the wall from 0 to 4 m along it: 196 pixels below the wall line, 98 pixels long. The
  // second reaches past the divider into the side view and is left out.
  scene.contours = {{0.0, 8.0, 4.0, 8.0, 0}, {4.0, 2.0, 4.0, 4.0, 2}, {19.0, 2.0, 30.0, 2.0, 1}};
  DrawBuildingViews(canvas, scene);
  std::vector<CanvasCall> lines;
  for (const CanvasCall& c : canvas.CallsOf(CanvasCall::Kind::LineTo))
    if (c.pen.colour == kBandColours[0] || c.pen.colour == kBandColours[1] ||
        c.pen.colour == kBandColours[2])
      lines.push_back(c);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{5, 216}, {103, 216}}));
  EXPECT_EQ(lines[0].pen.colour, kBandColours[0]);
  EXPECT_EQ(lines[1].points, (std::vector<Point>{{103, 69}, {103, 118}}));
  EXPECT_EQ(lines[1].pen.colour, kBandColours[2]);
}

}  // namespace
}  // namespace veltaro

#include "engine/editors/OutdoorPlanDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/RecordingCanvas.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;

OutdoorAreaFrame Frame() {
  // 0.1 m per pixel, the area's lower-left corner at pixel (100, 400).
  OutdoorAreaFrame f;
  f.left = 100;
  f.top = 100;
  f.width = 300;
  f.height = 300;
  f.right = 400;
  f.bottom = 400;
  f.scale = 0.1f;
  f.valid = true;
  return f;
}

PlanLuminaire At(float x, float y, float h, float o, float t) {
  return {x, y, h, o, t, colours::kRed};
}

TEST(OutdoorAimMark, TiltedLuminairesPointAtTheGroundTheyLight) {
  const OutdoorAreaFrame f = Frame();
  // 8 m high at 45 degrees lights the ground 8 m away: 80 pixels along its orientation.
  const AimMark east = OutdoorAimMark(f, At(10, 10, 8, 90, 45));
  EXPECT_EQ(east.at, (Point{200, 300}));
  EXPECT_TRUE(east.arrow);
  EXPECT_EQ(east.end, (Point{280, 300}));
  EXPECT_EQ(east.barbs[0], (Point{280 - RoundHalfEven(8 * std::sin(110 * M_PI / 180)),
                                  300 + RoundHalfEven(8 * std::cos(110 * M_PI / 180))}));
  EXPECT_EQ(east.barbs[1], (Point{272, 300 + 3}));
  EXPECT_FALSE(east.labelLeft);
  EXPECT_EQ(east.labelX, 283);
  EXPECT_EQ(east.labelY, 300);

  const AimMark south = OutdoorAimMark(f, At(10, 10, 8, 180, 45));
  EXPECT_EQ(south.end, (Point{200, 380}));
  const AimMark west = OutdoorAimMark(f, At(10, 10, 8, -90, 45));
  EXPECT_EQ(west.end, (Point{120, 300}));
  EXPECT_TRUE(west.labelLeft);
  EXPECT_EQ(west.labelX, 117);

  // Aimed horizontally it reaches 9999 m: far off the drawing, still pointing its way.
  const AimMark flat = OutdoorAimMark(f, At(10, 10, 8, 45, 90));
  EXPECT_GT(flat.end.x - flat.at.x, 10000);
  EXPECT_EQ(flat.end.x - flat.at.x, flat.at.y - flat.end.y);
}

TEST(OutdoorAimMark, UntiltedLuminairesGetATickAndTheNumberBeside) {
  const AimMark up = OutdoorAimMark(Frame(), At(10, 10, 8, 0, 0));
  EXPECT_FALSE(up.arrow);
  EXPECT_EQ(up.end, (Point{200, 288}));
  EXPECT_FALSE(up.labelLeft);
  EXPECT_EQ(up.labelX, 203);
  const AimMark turned = OutdoorAimMark(Frame(), At(10, 10, 8, 90, 0));
  EXPECT_EQ(turned.end, (Point{212, 300}));
  EXPECT_TRUE(turned.labelLeft);
  EXPECT_EQ(turned.labelX, 197);
}

TEST(DrawOutdoorPlan, AreaCourtsAndNumberedLuminaires) {
  RecordingCanvas canvas(500, 500);
  OutdoorPlanScene scene;
  scene.frame = Frame();
  scene.background = Rgb::Grey(200);
  scene.luminaires = {At(10, 10, 8, 90, 45), {5, 20, 8, -45, 0, colours::kBlue}};
  DrawOutdoorPlan(canvas, scene);
  // The window colour around a white area with its blue edges on the area's pixels.
  EXPECT_EQ(canvas.GetPixel(50, 50), Rgb::Grey(200));
  EXPECT_EQ(canvas.GetPixel(250, 150), colours::kWhite);
  EXPECT_EQ(canvas.GetPixel(100, 250), colours::kBlue);
  EXPECT_EQ(canvas.GetPixel(400, 250), colours::kBlue);
  EXPECT_EQ(canvas.GetPixel(250, 400), colours::kBlue);
  EXPECT_EQ(canvas.GetPixel(401, 250), Rgb::Grey(200));
  // Without a sports field nothing black is drawn.
  for (const CanvasCall& c : canvas.CallsOf(CanvasCall::Kind::Polyline))
    EXPECT_NE(c.pen.colour, colours::kBlack);
  // The arrow in the type's colour, and the numbers 1 and 2.
  EXPECT_EQ(canvas.GetPixel(240, 300), colours::kRed);
  const CanvasCall* one = canvas.FindText("1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->font.colour, colours::kRed);
  EXPECT_EQ(one->points[0], (Point{283, 300 - 6}));
  const CanvasCall* two = canvas.FindText("2");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->points[0], (Point{150 + 3, 200 - 6}));
  const std::vector<CanvasCall> dots = canvas.CallsOf(CanvasCall::Kind::Ellipse);
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].points[0], (Point{197, 297}));
  EXPECT_EQ(dots[0].points[1], (Point{204, 304}));
  EXPECT_EQ(dots[1].brush.colour, colours::kBlue);

  // A sports field draws its courts under the luminaires, in black.
  RecordingCanvas sports(500, 500);
  scene.sportsField = true;
  scene.sport = SportsType::Volleyball;
  scene.courts = 2;
  DrawOutdoorPlan(sports, scene);
  int black = 0;
  for (const CanvasCall& c : sports.CallsOf(CanvasCall::Kind::Polyline))
    black += c.pen.colour == colours::kBlack;
  EXPECT_EQ(black, 2);
}

TEST(DrawAimingLine, InvertsWhatItCrossesAndMarksTheOrigin) {
  RecordingCanvas canvas(100, 100);
  canvas.SetBrush({colours::kBlack, BrushStyle::Solid});
  canvas.FillRect(0, 0, 100, 50);
  DrawAimingLine(canvas, {10, 80}, {10, 20});
  EXPECT_EQ(canvas.GetPixel(10, 30), colours::kWhite);  // over black
  EXPECT_EQ(canvas.GetPixel(10, 60), colours::kBlack);  // over white
  const std::vector<CanvasCall> dots = canvas.CallsOf(CanvasCall::Kind::Ellipse);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0].brush, (Brush{colours::kBlack, BrushStyle::Solid}));
  // Drawn again, the line leaves the picture as it was.
  DrawAimingLine(canvas, {10, 80}, {10, 20});
  EXPECT_EQ(canvas.GetPixel(10, 30), colours::kBlack);
  EXPECT_EQ(canvas.GetPixel(10, 60), colours::kWhite);
}

}  // namespace
}  // namespace veltaro

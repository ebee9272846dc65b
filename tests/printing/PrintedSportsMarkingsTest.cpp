#include "engine/printing/PrintedSportsMarkings.h"

#include <gtest/gtest.h>

#include "tests/printing/PrintFixtures.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::kPageHeight;
using testing::kPageWidth;
using testing::RecordingCanvas;

IsoLuxPageSettings Sport(SportsType sport, int courts, bool cba, bool dims = false) {
  IsoLuxPageSettings s;
  s.Sport = sport;
  s.Courts = courts;
  s.SportsCalcCBA = cba;
  s.DrawSportsDims = dims;
  return s;
}

// The outlines (drawn with the doubled pen) as their top-left and bottom-right corners.
std::vector<std::pair<Point, Point>> Outlines(const RecordingCanvas& canvas) {
  std::vector<std::pair<Point, Point>> found;
  for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Kind::Polyline)) {
    if (call.pen.width != 12) continue;
    EXPECT_EQ(call.points.size(), 5u);
    found.emplace_back(call.points[0], call.points[2]);
  }
  return found;
}

// Two tennis courts over their whole field, 30 x 32.4 m on 300 x 324 dots: 0.1 m a dot. The top
// court's corner lies 3.3 m in and 3.6 m down, the bottom court's 14.4 m further down.
TEST(DrawSportsMarkings, EveryCourtOfTheFieldAtItsPlace) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  DrawSportsMarkings(canvas, {100, 700, 300, 200, 800, 324}, 30.0, 32.4,
                     Sport(SportsType::Tennis, 2, false, true));
  EXPECT_EQ(Outlines(canvas), (std::vector<std::pair<Point, Point>>{{{133, 236}, {367, 344}},
                                                                    {{133, 380}, {367, 488}}}));
  // The net of the top court, with the normal pen.
  bool net = false;
  for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Kind::LineTo))
    net = net || (call.points[0] == Point{250, 344} && call.points[1] == Point{250, 236} &&
                  call.pen.width == 6);
  EXPECT_TRUE(net);
  // The right-hand labels give each height above the lowest court, in printed figures.
  const CanvasCall* lowest = canvas.FindText("0.0");
  ASSERT_NE(lowest, nullptr);
  EXPECT_NE(canvas.FindText("25.2"), nullptr);             // the top court's top: 14.4 + 10.8
  EXPECT_NE(canvas.FindText("17.6"), nullptr);             // a label under a court
  EXPECT_EQ(canvas.Texts().front().font.pixelHeight, 11);  // round(0.01 x 1132)
}

TEST(DrawSportsMarkings, TheCourtBoundaryAreaHoldsOneCourtFromItsCorner) {
  RecordingCanvas canvas(kPageWidth, kPageHeight);
  DrawSportsMarkings(canvas, {100, 700, 234, 200, 800, 108}, 23.4, 10.8,
                     Sport(SportsType::Tennis, 2, true, true));
  EXPECT_EQ(Outlines(canvas), (std::vector<std::pair<Point, Point>>{{{100, 200}, {334, 308}}}));
  // Its labels count from its own bottom edge.
  EXPECT_NE(canvas.FindText("10.8"), nullptr);
  EXPECT_EQ(canvas.FindText("25.2"), nullptr);
}

TEST(DrawSportsMarkings, TheFootballPitchIsPlacedFromTheFieldWithTrack) {
  struct Case {
    SportsType sport;
    bool cba;
    double lx, ly;
    PrintBox box;
    std::pair<Point, Point> pitch;
    size_t arcs;
  };
  // 0.25 m a dot in every case.
  const Case cases[] = {
      // Football over its whole field: the pitch 5 m in from the corner.
      {SportsType::Football,
       false,
       110,
       75,
       {100, 700, 440, 200, 800, 300},
       {{120, 220}, {520, 480}},
       0},
      // Its court boundary area is the pitch itself.
      {SportsType::Football,
       true,
       100,
       65,
       {100, 700, 400, 200, 800, 260},
       {{100, 200}, {500, 460}},
       0},
      // Football with running track, whole field: pitch and track.
      {SportsType::FootballTrack,
       false,
       180,
       100,
       {0, 900, 720, 200, 800, 400},
       {{160, 270}, {560, 530}},
       4},
      // The pitch and track's bounding box (170 x 90 from (5, 5)).
      {SportsType::FootballTrack,
       true,
       170,
       90,
       {100, 950, 680, 200, 800, 360},
       {{240, 250}, {640, 510}},
       4},
      // The pitch alone is 100 m wide and is drawn like the football pitch, without the track.
      {SportsType::FootballTrack,
       true,
       100,
       65,
       {100, 700, 400, 200, 800, 260},
       {{100, 200}, {500, 460}},
       0},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(kPageWidth, kPageHeight);
    DrawSportsMarkings(canvas, c.box, c.lx, c.ly, Sport(c.sport, 1, c.cba));
    EXPECT_EQ(Outlines(canvas), (std::vector<std::pair<Point, Point>>{c.pitch}))
        << c.lx << " x " << c.ly;
    EXPECT_EQ(canvas.CallsOf(CanvasCall::Kind::Arc).size(), c.arcs) << c.lx << " x " << c.ly;
    // Without dimensions asked for, no label.
    EXPECT_TRUE(canvas.Texts().empty());
    // The centre circle is not filled.
    for (const CanvasCall& circle : canvas.CallsOf(CanvasCall::Kind::Ellipse))
      EXPECT_EQ(circle.brush.style, BrushStyle::Clear);
  }
}

}  // namespace
}  // namespace veltaro

#include "engine/diagrams/SportsFieldDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/RecordingCanvas.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;

// 0.08 m per pixel rounds a court's corner and its marks differently from their sums.
constexpr MetreFrame kMapping = MetreFrame::Upward(10, 700, 0.08);

int Px(double metres) {
  return RoundHalfEven(metres / kMapping.scaleX);
}

Point Corner(double x, double y) {
  return {kMapping.ToPixelX(x), kMapping.ToPixelY(y)};
}

bool HasLine(const RecordingCanvas& c, Point from, Point to) {
  for (const CanvasCall& call : c.CallsOf(CanvasCall::Kind::LineTo))
    if (call.points[0] == from && call.points[1] == to) return true;
  return false;
}

TEST(DrawSportsField, EveryTennisCourtOffsetFromItsRoundedCorner) {
  RecordingCanvas canvas(800, 800);
  DrawSportsField(canvas, SportsType::Tennis, 2, kMapping, SportsFieldStyle{});
  const std::vector<CanvasCall> outlines = canvas.CallsOf(CanvasCall::Kind::Polyline);
  ASSERT_EQ(outlines.size(), 2u);
  for (int court = 0; court < 2; ++court) {
    const Point c = Corner(3.3, 3.6 + 14.4 * court);
    const std::vector<Point> expected{
        c, {c.x + Px(23.4), c.y}, {c.x + Px(23.4), c.y - Px(10.8)}, {c.x, c.y - Px(10.8)}, c};
    EXPECT_EQ(outlines[static_cast<size_t>(court)].points, expected) << "court " << court;
    // The net, the service lines and the centre service line, in black.
    EXPECT_TRUE(HasLine(canvas, {c.x + Px(11.7), c.y}, {c.x + Px(11.7), c.y - Px(10.8)}));
    EXPECT_TRUE(HasLine(canvas, {c.x + Px(5.85), c.y - Px(1)}, {c.x + Px(5.85), c.y - Px(9.8)}));
    EXPECT_TRUE(HasLine(canvas, {c.x + Px(5.85), c.y - Px(5.4)}, {c.x + Px(17.55), c.y - Px(5.4)}));
  }
  // Rounded as a whole, the net would stand a pixel elsewhere; it follows its court's corner.
  EXPECT_NE(kMapping.ToPixelX(3.3 + 11.7), Corner(3.3, 3.6).x + Px(11.7));
  for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Kind::LineTo))
    EXPECT_EQ(call.pen.colour, colours::kBlack);
  // No dimensions unless asked for.
  EXPECT_TRUE(canvas.Texts().empty());
}

TEST(DrawSportsField, DimensionLabelsStandWhereTheirAnchorsSay) {
  RecordingCanvas canvas(800, 800);
  SportsFieldStyle style;
  style.labels = true;
  style.labelFontHeight = 11;
  DrawSportsField(canvas, SportsType::Tennis, 2, kMapping, style);
  const int h = 11;
  const int cw = RecordingCanvas::CharWidthOf(ArialFont(h));
  const Point upper = Corner(3.3, 18.0);
  // Under the bottom edge, centred: "12" at the net.
  const std::vector<CanvasCall> texts = canvas.Texts();
  const CanvasCall* net = nullptr;
  int twelves = 0;
  for (const CanvasCall& t : texts)
    if (t.text == "12") {
      ++twelves;
      if (t.points[0].y == upper.y) net = &t;
    }
  EXPECT_EQ(twelves, 2);
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(net->points[0].x, upper.x + Px(11.7) - (2 * cw) / 2);
  EXPECT_EQ(net->font.pixelHeight, h);
  EXPECT_EQ(net->background, TextBackground::Transparent);
  // The column right of the upper court counts from the lowest court: 14 sits on the bottom
  // edge, 20 is centred on the middle.
  const CanvasCall* lowest = canvas.FindText("14");
  ASSERT_NE(lowest, nullptr);
  EXPECT_EQ(lowest->points[0], (Point{upper.x + Px(23.7), upper.y - h}));
  const CanvasCall* middle = canvas.FindText("20");
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->points[0], (Point{upper.x + Px(23.7), upper.y - Px(5.4) - h / 2}));
  EXPECT_EQ(texts.size(), 20u);

  // Printed copies word them as the report does.
  RecordingCanvas printed(800, 800);
  style.printedLabels = true;
  DrawSportsField(printed, SportsType::Tennis, 1, kMapping, style);
  EXPECT_NE(printed.FindText("11.7"), nullptr);
  EXPECT_NE(printed.FindText("5.4"), nullptr);
  EXPECT_EQ(printed.FindText("12"), nullptr);
}

TEST(DrawSportsField, FootballPitchCircleUnderItsHalfwayLine) {
  RecordingCanvas canvas(900, 800);
  DrawSportsField(canvas, SportsType::Football, 1, kMapping, SportsFieldStyle{});
  const Point c = Corner(5.0, 5.0);
  const std::vector<CanvasCall> ellipses = canvas.CallsOf(CanvasCall::Kind::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  const Point centre{c.x + Px(50.0), c.y - Px(32.5)};
  const int r = Px(6.6);
  EXPECT_EQ(ellipses[0].points[0], (Point{centre.x - r, centre.y - r}));
  EXPECT_EQ(ellipses[0].points[1], (Point{centre.x + r + 1, centre.y + r + 1}));
  EXPECT_EQ(ellipses[0].brush, (Brush{colours::kWhite, BrushStyle::Solid}));
  // The halfway line comes after the white circle, so that it shows across it.
  size_t circleAt = 0, halfwayAt = 0;
  const auto& calls = canvas.Calls();
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == CanvasCall::Kind::Ellipse) circleAt = i;
    if (calls[i].kind == CanvasCall::Kind::LineTo &&
        calls[i].points[0] == Point{c.x + Px(50.0), c.y})
      halfwayAt = i;
  }
  EXPECT_GT(halfwayAt, circleAt);
  // Penalty areas, goal areas and goals: six open polylines besides the outline.
  EXPECT_EQ(canvas.CallsOf(CanvasCall::Kind::Polyline).size(), 7u);
  EXPECT_TRUE(canvas.CallsOf(CanvasCall::Kind::Arc).empty());
}

TEST(DrawSportsField, RunningTrackBendsBetweenTheStraights) {
  RecordingCanvas canvas(900, 800);
  DrawSportsField(canvas, SportsType::FootballTrack, 1, kMapping, SportsFieldStyle{});
  const std::vector<CanvasCall> arcs = canvas.CallsOf(CanvasCall::Kind::Arc);
  ASSERT_EQ(arcs.size(), 4u);
  // The outer left bend: its box from (5, 96.4285) to (97.857, 3.5715), from the top end of the
  // left straights round to their bottom end.
  const Point origin = Corner(0.0, 0.0);
  auto at = [&](double x, double y) { return Point{origin.x + Px(x), origin.y - Px(y)}; };
  EXPECT_EQ(arcs[0].points[0], at(5.0, 96.4285));
  const Point farCorner = at(97.857, 3.5715);
  EXPECT_EQ(arcs[0].points[1], (Point{farCorner.x + 1, farCorner.y + 1}));
  EXPECT_EQ(arcs[0].points[2], at(40.0, 95.0));
  EXPECT_EQ(arcs[0].points[3], at(40.0, 5.0));
  EXPECT_EQ(arcs[3].points[2], at(140.0, 15.0));
  EXPECT_EQ(arcs[3].points[3], at(140.0, 85.0));
  EXPECT_TRUE(HasLine(canvas, at(40.0, 95.0), at(140.0, 95.0)));
  EXPECT_EQ(canvas.CallsOf(CanvasCall::Kind::Ellipse).size(), 1u);  // the centre circle
}

TEST(DrawSportsField, PrintedStyleAndEmptyFields) {
  RecordingCanvas canvas(800, 800);
  SportsFieldStyle printed;
  printed.outlinePenWidth = 2;
  printed.filledCircles = false;
  DrawSportsField(canvas, SportsType::Basketball, 3, kMapping, printed);
  const std::vector<CanvasCall> polylines = canvas.CallsOf(CanvasCall::Kind::Polyline);
  // Per court: its outline at twice the pen and the two keys at the normal one.
  ASSERT_EQ(polylines.size(), 9u);
  EXPECT_EQ(polylines[0].pen.width, 2);
  EXPECT_EQ(polylines[1].pen.width, 1);
  const std::vector<CanvasCall> circles = canvas.CallsOf(CanvasCall::Kind::Ellipse);
  ASSERT_EQ(circles.size(), 9u);
  for (const CanvasCall& c : circles) EXPECT_EQ(c.brush.style, BrushStyle::Clear);

  RecordingCanvas none(200, 200);
  DrawSportsField(none, SportsType::Volleyball, 0, kMapping, SportsFieldStyle{});
  DrawSportsField(none, SportsType::Tennis, 2, MetreFrame::Upward(0, 0, 0.0), SportsFieldStyle{});
  EXPECT_TRUE(none.Calls().empty());
}

}  // namespace
}  // namespace veltaro

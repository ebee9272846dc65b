#include "engine/printing/PrintedSportsMarkings.h"

#include <vector>

#include "engine/diagrams/PixelRounding.h"
#include "engine/outdoor/SportsFields.h"
#include "engine/outdoor/SportsMarkings.h"

namespace veltaro {

namespace {

// The page's pen, which the court outlines double.
constexpr int kMarkingPen = 6;
// The football drawings are laid out in the field with running track, whose area is this high.
constexpr double kTrackFieldLength = 100.0;

// Maps a group's own metres (y upwards from its corner) to dots from the dot position of its
// top-left corner.
struct GroupPlacement {
  const MarkingGroup* group;
  int left;
  int top;
  double height;  // metres from the group's corner up to its top edge
};

struct Drawing {
  Canvas& canvas;
  double m;  // metres per dot
  bool labels;
  int fontHeight;
};

Point Dot(const Drawing& d, const GroupPlacement& g, PlanPoint p) {
  return {g.left + RoundHalfEven(p.x / d.m), g.top + RoundHalfEven((g.height - p.y) / d.m)};
}

void DrawGroup(const Drawing& d, const GroupPlacement& g) {
  Canvas& canvas = d.canvas;
  canvas.SetBrush({colours::kWhite, BrushStyle::Clear});
  canvas.SetPen({colours::kBlack, 2 * kMarkingPen, PenMode::Copy});
  for (const MarkingRectangle& r : g.group->Outlines) {
    const Point a = Dot(d, g, r.LowerLeft);
    const Point b = Dot(d, g, r.UpperRight);
    const Point outline[] = {{a.x, b.y}, {b.x, b.y}, {b.x, a.y}, {a.x, a.y}, {a.x, b.y}};
    canvas.Polyline(outline);
  }
  canvas.SetPen({colours::kBlack, kMarkingPen, PenMode::Copy});
  for (const MarkingLine& line : g.group->Lines) {
    const Point a = Dot(d, g, line.From);
    const Point b = Dot(d, g, line.To);
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
  }
  for (const std::vector<PlanPoint>& polyline : g.group->Polylines) {
    std::vector<Point> dots;
    dots.reserve(polyline.size());
    for (PlanPoint p : polyline) dots.push_back(Dot(d, g, p));
    canvas.Polyline(dots);
  }
  for (const MarkingCircle& circle : g.group->Circles) {
    const Point c = Dot(d, g, circle.Centre);
    const int r = RoundHalfEven(circle.Radius / d.m);
    canvas.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
  }
  for (const MarkingArc& arc : g.group->Arcs) {
    const Point c = Dot(d, g, arc.Centre);
    const int r = RoundHalfEven(arc.Radius / d.m);
    const Point from = Dot(d, g, arc.From);
    const Point to = Dot(d, g, arc.To);
    canvas.Arc(c.x - r, c.y - r, c.x + r, c.y + r, from.x, from.y, to.x, to.y);
  }
  if (!d.labels) return;
  canvas.SetFont(ArialFont(d.fontHeight, true, colours::kBlack));
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  for (const DimensionLabel& label : g.group->Labels) {
    const Point at = Dot(d, g, label.At);
    const int w = canvas.TextWidth(label.PrintedText);
    const int h = canvas.TextHeight(label.PrintedText);
    switch (label.Anchor) {
      case LabelAnchor::TopCentre:
        canvas.TextOut(at.x - w / 2, at.y, label.PrintedText);
        break;
      case LabelAnchor::LeftCentre:
        canvas.TextOut(at.x, at.y - h / 2, label.PrintedText);
        break;
      case LabelAnchor::LeftBottom:
        canvas.TextOut(at.x, at.y - h, label.PrintedText);
        break;
    }
  }
}

// The pitch, and with `withTrack` the running track, in the frame of the field with running
// track whose top-left corner lies at (left, top).
void DrawFootballField(const Drawing& d, int left, int top, bool withTrack) {
  const SportsFieldMarkings field = BuildSportsMarkings(SportsType::FootballTrack, 1);
  const MarkingGroup& pitch = field.Groups[0];
  const MarkingRectangle& outline = pitch.Outlines.front();
  const double pitchHeight = outline.UpperRight.y - outline.LowerLeft.y;
  const double pitchTop = kTrackFieldLength - (pitch.Corner.y + pitchHeight);
  DrawGroup(d, {&pitch, left + RoundHalfEven(pitch.Corner.x / d.m),
                top + RoundHalfEven(pitchTop / d.m), pitchHeight});
  if (withTrack) DrawGroup(d, {&field.Groups[1], left, top, kTrackFieldLength});
}

}  // namespace

void DrawSportsMarkings(Canvas& canvas, PrintBox box, double lx, double ly,
                        const IsoLuxPageSettings& settings) {
  if (box.Width <= 0 || box.Height <= 0) return;
  const double m = 0.5 * (ly / box.Height + lx / box.Width);
  const Drawing d{canvas, m, settings.DrawSportsDims, RoundHalfEven(0.01 * canvas.Height())};
  const auto shifted = [&](double dx, double dy) {
    box.Left -= RoundHalfEven(dx / m);
    box.Top -= RoundHalfEven(dy / m);
  };

  switch (KnownSportsType(settings.Sport)) {
    case SportsType::FootballTrack:
      // The pitch alone is 100 m wide and is placed like the football-only pitch.
      if (settings.SportsCalcCBA && lx == 100.0) {
        shifted(40.0, 17.5);
        DrawFootballField(d, box.Left, box.Top, false);
        return;
      }
      if (settings.SportsCalcCBA) shifted(5.0, 5.0);
      DrawFootballField(d, box.Left, box.Top, true);
      return;
    case SportsType::Football:
      if (settings.SportsCalcCBA)
        shifted(40.0, 17.5);
      else
        shifted(35.0, 12.5);
      DrawFootballField(d, box.Left, box.Top, false);
      return;
    case SportsType::Tennis:
    case SportsType::Volleyball:
    case SportsType::Basketball:
      break;
  }

  const CourtLayout& layout = CourtLayoutOf(settings.Sport);
  if (settings.SportsCalcCBA) {
    const SportsFieldMarkings court = BuildSportsMarkings(settings.Sport, 1);
    if (!court.Groups.empty())
      DrawGroup(d, {&court.Groups[0], box.Left, box.Top, layout.CourtLength});
    return;
  }
  const SportsFieldMarkings courts = BuildSportsMarkings(settings.Sport, settings.Courts);
  const int n = static_cast<int>(courts.Groups.size());
  // Court i counts from the top here; the markings count from the bottom.
  for (int i = 0; i < n; ++i) {
    const MarkingGroup& court = courts.Groups[static_cast<std::size_t>(n - 1 - i)];
    DrawGroup(
        d, {&court, box.Left + RoundHalfEven(layout.FirstX / m),
            box.Top + RoundHalfEven((i * layout.Spacing + layout.FirstY) / m), layout.CourtLength});
  }
}

}  // namespace veltaro

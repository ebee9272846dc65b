#include "engine/diagrams/SportsFieldDrawing.h"

#include <array>
#include <vector>

namespace veltaro {

namespace {

// Pixels of a group's marks, offset from its rounded corner.
struct GroupPixels {
  Point corner;
  double scale;

  int Dx(double dx) const { return RoundHalfEven(dx / scale); }
  int Dy(double dy) const { return RoundHalfEven(dy / scale); }
  Point At(PlanPoint p) const { return {corner.x + Dx(p.x), corner.y - Dy(p.y)}; }
};

void DrawLabels(Canvas& canvas, const MarkingGroup& group, const GroupPixels& px,
                const SportsFieldStyle& style) {
  canvas.SetFont(ArialFont(style.labelFontHeight, false, style.colour));
  canvas.SetTextBackground(TextBackground::Transparent);
  for (const DimensionLabel& label : group.Labels) {
    const std::string& text = style.printedLabels ? label.PrintedText : label.ScreenText;
    const Point at = px.At(label.At);
    const int w = canvas.TextWidth(text);
    const int h = canvas.TextHeight(text);
    switch (label.Anchor) {
      case LabelAnchor::TopCentre:
        canvas.TextOut(at.x - w / 2, at.y, text);
        break;
      case LabelAnchor::LeftCentre:
        canvas.TextOut(at.x, at.y - h / 2, text);
        break;
      case LabelAnchor::LeftBottom:
        canvas.TextOut(at.x, at.y - h, text);
        break;
    }
  }
}

void DrawGroup(Canvas& canvas, const MarkingGroup& group, const MetreFrame& mapping,
               const SportsFieldStyle& style) {
  const GroupPixels px{{mapping.ToPixelX(group.Corner.x), mapping.ToPixelY(group.Corner.y)},
                       mapping.scaleX};
  const Pen pen{style.colour, style.penWidth, PenMode::Copy};

  canvas.SetPen({style.colour, style.outlinePenWidth, PenMode::Copy});
  for (const MarkingRectangle& r : group.Outlines) {
    const Point a = px.At(r.LowerLeft);
    const Point b = px.At(r.UpperRight);
    const std::array<Point, 5> outline{{a, {b.x, a.y}, b, {a.x, b.y}, a}};
    canvas.Polyline(outline);
  }

  canvas.SetPen(pen);
  canvas.SetBrush(style.filledCircles ? Brush{colours::kWhite, BrushStyle::Solid}
                                      : Brush{colours::kWhite, BrushStyle::Clear});
  for (const MarkingCircle& c : group.Circles) {
    const Point centre = px.At(c.Centre);
    const int r = px.Dx(c.Radius);
    canvas.Ellipse(centre.x - r, centre.y - r, centre.x + r + 1, centre.y + r + 1);
  }
  for (const MarkingArc& arc : group.Arcs) {
    const Point lowerLeft = px.At({arc.Centre.x - arc.Radius, arc.Centre.y - arc.Radius});
    const Point upperRight = px.At({arc.Centre.x + arc.Radius, arc.Centre.y + arc.Radius});
    const Point from = px.At(arc.From);
    const Point to = px.At(arc.To);
    // The bends run anticlockwise in the plan, which is anticlockwise on screen too.
    canvas.Arc(lowerLeft.x, upperRight.y, upperRight.x + 1, lowerLeft.y + 1, from.x, from.y, to.x,
               to.y);
  }
  for (const std::vector<PlanPoint>& line : group.Polylines) {
    std::vector<Point> points;
    points.reserve(line.size());
    for (const PlanPoint& p : line) points.push_back(px.At(p));
    canvas.Polyline(points);
  }
  // The straight lines come after the circles, which would otherwise hide where they cross.
  for (const MarkingLine& l : group.Lines) {
    const Point a = px.At(l.From);
    const Point b = px.At(l.To);
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
  }
  if (style.labels) DrawLabels(canvas, group, px, style);
}

}  // namespace

void DrawSportsField(Canvas& canvas, const SportsFieldMarkings& markings, const MetreFrame& mapping,
                     const SportsFieldStyle& style) {
  if (!(mapping.scaleX > 0.0)) return;
  for (const MarkingGroup& group : markings.Groups) DrawGroup(canvas, group, mapping, style);
}

void DrawSportsField(Canvas& canvas, SportsType sportsType, int courts, const MetreFrame& mapping,
                     const SportsFieldStyle& style) {
  DrawSportsField(canvas, BuildSportsMarkings(sportsType, courts), mapping, style);
}

}  // namespace veltaro

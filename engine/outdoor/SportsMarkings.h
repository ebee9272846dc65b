#pragma once

#include <string>
#include <vector>

#include "engine/core/CodedValues.h"

namespace veltaro {

// A point of a marking in metres, x to the right and y upwards.
struct PlanPoint {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const PlanPoint&, const PlanPoint&) = default;
};

struct MarkingLine {
  PlanPoint From;
  PlanPoint To;
};

// A court or pitch outline; printed copies draw it with a pen twice the normal width.
struct MarkingRectangle {
  PlanPoint LowerLeft;
  PlanPoint UpperRight;
};

struct MarkingCircle {
  PlanPoint Centre;
  double Radius = 0.0;
};

// A circular arc from From to To through Through, running counter-clockwise in the plan (y upwards)
// from StartDegrees over SweepDegrees; its bounding box is Centre +- Radius.
struct MarkingArc {
  PlanPoint Centre;
  double Radius = 0.0;
  PlanPoint From;
  PlanPoint To;
  PlanPoint Through;
  double StartDegrees = 0.0;
  double SweepDegrees = 0.0;
};

// Where a label's text stands relative to its point.
enum class LabelAnchor {
  TopCentre,   // centred on the point, its top on it (the row under a court)
  LeftCentre,  // starting at the point, vertically centred on it (the column right of a court)
  LeftBottom,  // starting at the point, its bottom on it (the lowest label of that column)
};

// A dimension label, drawn only when dimensions are asked for; screen and printed copies word some
// of them differently.
struct DimensionLabel {
  PlanPoint At;
  std::string ScreenText;
  std::string PrintedText;
  LabelAnchor Anchor = LabelAnchor::TopCentre;
};

// One court, pitch or running track. Every position is relative to Corner, which lies in the field
// area's frame: a drawing routine maps the corner to pixels (rounding it) and offsets each mark
// from it with its own metres-to-pixels scale.
struct MarkingGroup {
  PlanPoint Corner;
  std::vector<MarkingRectangle> Outlines;
  std::vector<MarkingLine> Lines;
  std::vector<std::vector<PlanPoint>> Polylines;  // open
  std::vector<MarkingCircle> Circles;
  std::vector<MarkingArc> Arcs;
  std::vector<DimensionLabel> Labels;
};

struct SportsFieldMarkings {
  std::vector<MarkingGroup> Groups;
};

// Everything drawn for the sport: all `courts` courts of tennis, volleyball or basketball (the
// model's count, clamped to the sport's maximum; 0 draws none), the pitch of the football fields
// and the running track. A SportsType outside 0 to 4 is read as tennis.
SportsFieldMarkings BuildSportsMarkings(SportsType sportsType, int courts);

}  // namespace veltaro

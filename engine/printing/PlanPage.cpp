#include "engine/printing/PlanPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/MetreFrame.h"
#include "engine/printing/PageTable.h"

namespace veltaro {

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;

struct Box {
  int left, top, right, bottom;
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool Inside(const Box& o) const {
    return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
  }
};

// The plan's y runs down the page for a room and for the top view of a wall, whose luminaires
// stand in front of it.
bool PlanYDown(CalcKind kind) {
  return IsIndoor(kind) || kind == CalcKind::BuildingExterior;
}

// The metres the plan shows: the area (a wall's foot only) and every luminaire, with a margin.
struct Extent {
  double minX, minY, maxX, maxY;
};

Extent PlanExtent(const CalculationResult& r) {
  Extent e{r.GridOriginX, r.GridOriginY, r.GridOriginX + r.GridWidth, r.GridOriginY + r.GridHeight};
  if (r.Kind == CalcKind::BuildingExterior) e = {0.0, 0.0, r.GridWidth, 0.0};
  for (int i = 0; i < r.Placements.Count; ++i) {
    e.minX = std::min<double>(e.minX, r.Placements[i].x);
    e.maxX = std::max<double>(e.maxX, r.Placements[i].x);
    e.minY = std::min<double>(e.minY, r.Placements[i].y);
    e.maxY = std::max<double>(e.maxY, r.Placements[i].y);
  }
  const double span = std::max({e.maxX - e.minX, e.maxY - e.minY, 1.0});
  const double margin = 0.05 * span;
  return {e.minX - margin, e.minY - margin, e.maxX + margin, e.maxY + margin};
}

}  // namespace

PlanDirection AimDirection(CalcKind kind, float orientationDeg) {
  const double o = orientationDeg * kDegrees;
  if (kind == CalcKind::Roadway) return {-std::sin(o), -std::cos(o)};
  // Clockwise from the top of the drawn plan, whichever way its y runs.
  if (PlanYDown(kind)) return {std::sin(o), -std::cos(o)};
  return {std::sin(o), std::cos(o)};
}

double AimReach(CalcKind kind, const LuminairePlacement& p) {
  if (IsIndoor(kind)) return 0.0;
  if (kind == CalcKind::BuildingExterior) {
    // The aim meets the wall at x + y tan(Orientation).
    const double c = std::cos(p.Orientation * kDegrees);
    return std::abs(c) > 1e-6 ? std::abs(p.y / c) : 0.0;
  }
  const double tilt = std::clamp<double>(std::abs(p.Tilt), 0.0, 89.0);
  return p.MountingHeight * std::tan(tilt * kDegrees);
}

void DrawPlanPage(Canvas& canvas, const ReportHeader& header, bool drawBorder,
                  const std::string& pageTitle, const CalculationResult& result,
                  const std::vector<OutdoorArea>& surfaces) {
  const int top =
      DrawPageTop(canvas, header, drawBorder, pageTitle + std::string(kPlanTitleSuffix));
  const PageContentBox content = ContentBoxOf(canvas, top);
  const int ph = canvas.Height();
  const int captionFont = ph / 80;
  const int captionHeight = 5 * RowPitch(captionFont);
  const Box plot{content.left, content.top, content.right, content.bottom - captionHeight};
  if (plot.right <= plot.left || plot.bottom <= plot.top) return;

  const Extent e = PlanExtent(result);
  const double scale = std::max((e.maxX - e.minX) / (plot.right - plot.left),
                                (e.maxY - e.minY) / (plot.bottom - plot.top));
  MetreFrame frame;
  frame.width = static_cast<int>(std::lround((e.maxX - e.minX) / scale));
  frame.height = static_cast<int>(std::lround((e.maxY - e.minY) / scale));
  frame.left = plot.left + (plot.right - plot.left - frame.width) / 2;
  frame.top = plot.top + (plot.bottom - plot.top - frame.height) / 2;
  frame.scaleX = frame.scaleY = scale;
  frame.yUp = !PlanYDown(result.Kind);
  frame.valid = true;
  const auto px = [&](double x) { return frame.ToPixelX(x - e.minX); };
  const auto py = [&](double y) { return frame.ToPixelY(y - e.minY); };

  // The area: a rectangle on the ground, or the wall's foot as a thick line.
  const int pen = std::max(1, ph / 800);
  canvas.SetBrush({colours::kWhite, BrushStyle::Clear});
  if (result.Kind == CalcKind::BuildingExterior) {
    canvas.SetPen({colours::kBlack, pen * 4, PenMode::Copy});
    canvas.MoveTo(px(0.0), py(0.0));
    canvas.LineTo(px(result.GridWidth), py(0.0));
  } else {
    const auto box = [&](double x0, double y0, double x1, double y1) {
      const int l = px(x0), r = px(x1), t = py(y0), b = py(y1);
      return Box{std::min(l, r), std::min(t, b), std::max(l, r) + 1, std::max(t, b) + 1};
    };
    const Box area =
        box(result.GridOriginX, result.GridOriginY, result.GridOriginX + result.GridWidth,
            result.GridOriginY + result.GridHeight);
    if (!surfaces.empty()) {
      canvas.SetBrush({Rgb::Grey(128), BrushStyle::DiagonalHatch});
      canvas.FillRect(area.left, area.top, area.right, area.bottom);
      // The roads white again over the hatch; their edges need no line of their own.
      canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
      for (const OutdoorArea& s : surfaces) {
        const Box road = box(s.OriginX, s.OriginY, s.OriginX + s.Width, s.OriginY + s.Height);
        canvas.FillRect(road.left, road.top, road.right, road.bottom);
      }
      canvas.SetBrush({colours::kWhite, BrushStyle::Clear});
    }
    canvas.SetPen({colours::kBlack, pen * 2, PenMode::Copy});
    canvas.Rectangle(area.left, area.top, area.right, area.bottom);
  }

  // The luminaires, their lines of aim, and their numbers where they fit.
  const int radius = std::max(2, canvas.Width() / 250);
  const int tick = radius * 3;
  const int labelFont = std::max(1, ph / 90);
  const PlacementList& lums = result.Placements;
  std::vector<Box> taken;
  for (int i = 0; i < lums.Count; ++i) {
    const int x = px(lums[i].x);
    const int y = py(lums[i].y);
    taken.push_back({x - radius, y - radius, x + radius + 1, y + radius + 1});
  }
  canvas.SetPen({colours::kBlue, pen, PenMode::Copy});
  for (int i = 0; i < lums.Count; ++i) {
    const PlanDirection d = AimDirection(result.Kind, lums[i].Orientation);
    const double reach = AimReach(result.Kind, lums[i]);
    const int x = px(lums[i].x);
    const int y = py(lums[i].y);
    int tx = x + static_cast<int>(std::lround(d.x * tick));
    int ty = y - static_cast<int>(std::lround((frame.yUp ? d.y : -d.y) * tick));
    // The numbers keep clear of the line's first stretch, where it leaves its luminaire.
    taken.push_back({std::min(x, tx) - pen, std::min(y, ty) - pen, std::max(x, tx) + pen + 1,
                     std::max(y, ty) + pen + 1});
    if (reach / scale > tick) {
      tx = px(lums[i].x + d.x * reach);
      ty = py(lums[i].y + d.y * reach);
    }
    canvas.MoveTo(x, y);
    canvas.LineTo(std::clamp(tx, plot.left, plot.right), std::clamp(ty, plot.top, plot.bottom));
  }
  canvas.SetPen({colours::kBlack, pen, PenMode::Copy});
  canvas.SetBrush({colours::kBlack, BrushStyle::Solid});
  for (int i = 0; i < lums.Count; ++i) {
    const int x = px(lums[i].x);
    const int y = py(lums[i].y);
    canvas.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
  }
  canvas.SetFont(ArialFont(labelFont, false, colours::kBlack));
  canvas.SetTextBackground(TextBackground::Transparent);
  int leftOut = 0;
  for (int i = 0; i < lums.Count; ++i) {
    const std::string text = std::to_string(i + 1);
    const int w = canvas.TextWidth(text);
    const int h = canvas.TextHeight(text);
    const int x = px(lums[i].x);
    const int y = py(lums[i].y);
    const int g = radius + 1;
    // Right, left, above, below, then the four corners.
    const std::array<Point, 8> at{{{x + g, y - h / 2},
                                   {x - g - w, y - h / 2},
                                   {x - w / 2, y - g - h},
                                   {x - w / 2, y + g},
                                   {x + g, y - g - h},
                                   {x - g - w, y - g - h},
                                   {x + g, y + g},
                                   {x - g - w, y + g}}};
    const auto free = std::find_if(at.begin(), at.end(), [&](const Point& p) {
      const Box label{p.x, p.y, p.x + w, p.y + h};
      return label.Inside(plot) && std::none_of(taken.begin(), taken.end(),
                                                [&](const Box& b) { return b.Overlaps(label); });
    });
    if (free == at.end()) {
      ++leftOut;
      continue;
    }
    canvas.TextOut(free->x, free->y, text);
    taken.push_back({free->x, free->y, free->x + w, free->y + h});
  }

  canvas.SetFont(ArialFont(captionFont, false, colours::kBlack));
  int y = plot.bottom + RowPitch(captionFont) / 2;
  const std::string area = result.Kind == CalcKind::BuildingExterior
                               ? "Wall: " + FormatThreeFigures(result.GridWidth) + " m wide, " +
                                     FormatThreeFigures(result.GridHeight) +
                                     " m high, seen from above"
                               : "Calculation area: " + FormatThreeFigures(result.GridWidth) +
                                     " x " + FormatThreeFigures(result.GridHeight) + " m from (" +
                                     FormatThreeFigures(result.GridOriginX) + ", " +
                                     FormatThreeFigures(result.GridOriginY) + ")";
  const int width = content.right - content.left;
  canvas.TextOut(content.left, y, FittedText(canvas, area, width));
  y += RowPitch(captionFont);
  canvas.TextOut(content.left, y,
                 FittedText(canvas,
                            std::to_string(lums.Count) +
                                " luminaires, numbered as placed; each line shows where it aims.",
                            width));
  if (!surfaces.empty()) {
    y += RowPitch(captionFont);
    canvas.TextOut(content.left, y, FittedText(canvas, "Hatched: not part of the area.", width));
  }
  // A number that would touch another is left out rather than printed over it; the reader is
  // told how many.
  if (leftOut > 0) {
    y += RowPitch(captionFont);
    canvas.TextOut(content.left, y,
                   FittedText(canvas,
                              std::to_string(leftOut) + (leftOut == 1 ? " number" : " numbers") +
                                  " left out where luminaires stand too close.",
                              width));
  }
}

}  // namespace veltaro

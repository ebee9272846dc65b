#include "engine/editors/BuildingViews.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "engine/diagrams/BandColours.h"

namespace veltaro {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

void DrawWallBand(Canvas& canvas, int left, int top, int right, int bottom) {
  canvas.SetBrush({kWallColour, BrushStyle::Solid});
  canvas.FillRect(left, top, right, bottom);
  canvas.SetBrush({colours::kBlack, BrushStyle::DiagonalHatch});
  canvas.FillRect(left, top, right, bottom);
}

void DrawTitle(Canvas& canvas, int left, int top, const std::string& text) {
  canvas.SetFont(ArialFont(14, true));
  canvas.SetTextBackground(TextBackground::Transparent);
  canvas.TextOut(left, top, text);
}

void DrawLine(Canvas& canvas, PixelSegment s) {
  canvas.MoveTo(s.from.x, s.from.y);
  canvas.LineTo(s.to.x, s.to.y);
}

void DrawTopView(Canvas& canvas, const BuildingScene& scene) {
  const BuildingViewGeometry& g = scene.geometry;
  canvas.SetBrush({scene.background, BrushStyle::Solid});
  canvas.FillRect(g.sidePanelWidth, g.topPanelHeight, g.divider + 1, g.statusBarTop);
  if (!g.TopValid()) return;
  const std::string title = "Top View";
  canvas.SetFont(ArialFont(14, true));
  DrawTitle(canvas, g.topLeft + (g.topWidth - canvas.TextWidth(title)) / 2, g.wallLine - 19, title);
  const int right = g.topLeft + g.topWidth;
  DrawWallBand(canvas, g.topLeft, g.wallLine - 5, right, g.wallLine);
  canvas.SetPen({colours::kBlack, 1, PenMode::Copy});
  const std::array<Point, 4> outline{{{g.topLeft, g.wallLine - 5},
                                      {g.topLeft, g.wallLine},
                                      {right, g.wallLine},
                                      {right, g.wallLine - 5}}};
  canvas.Polyline(outline);

  for (const ContourSegment& s : scene.contours) {
    const int x0 = g.TopX(s.x0);
    const int x1 = g.TopX(s.x1);
    // The side view keeps its own pixels.
    if (x0 > g.divider || x1 > g.divider) continue;
    canvas.SetPen({kBandColours[static_cast<std::size_t>(s.level)], 1, PenMode::Copy});
    canvas.MoveTo(x0, g.TopY(s.y0));
    canvas.LineTo(x1, g.TopY(s.y1));
  }

  for (size_t i = 0; i < scene.luminaires.size(); ++i) {
    const PlanLuminaire& l = scene.luminaires[i];
    const Point at{g.TopX(l.x), g.TopY(l.y)};
    if (at.x <= g.divider) {
      DrawLuminaireDot(canvas, at, l.colour);
      const bool left = l.orientation > 0.0f;
      DrawLuminaireNumber(canvas, static_cast<int>(i) + 1, left ? at.x - 3 : at.x + 3, left, at.y,
                          l.colour);
    }
    canvas.SetPen({l.colour, 1, PenMode::Copy});
    DrawLine(canvas, TopViewAimLine(g, at, l.orientation));
  }
}

void DrawSideView(Canvas& canvas, const BuildingScene& scene) {
  const BuildingViewGeometry& g = scene.geometry;
  canvas.SetBrush({scene.background, BrushStyle::Solid});
  canvas.FillRect(g.divider + 1, g.topPanelHeight, g.clientWidth, g.statusBarTop);
  if (!g.SideValid()) return;
  const std::string title = "Side View";
  canvas.SetFont(ArialFont(14, true));
  DrawTitle(canvas, (g.clientWidth + g.divider - canvas.TextWidth(title)) / 2, g.wallLine - 19,
            title);
  const int wallTop = g.groundLine - g.sideHeight;
  const int back = g.sideWallX + kWallBandDepth;
  DrawWallBand(canvas, g.sideWallX, wallTop, back, g.groundLine);
  canvas.SetPen({colours::kBlack, 1, PenMode::Copy});
  const std::array<Point, 4> section{
      {{back, g.groundLine}, {back, wallTop}, {g.sideWallX, wallTop}, {g.sideWallX, g.groundLine}}};
  canvas.Polyline(section);
  canvas.MoveTo(back, g.groundLine);
  canvas.LineTo(g.divider, g.groundLine);

  for (size_t i = 0; i < scene.luminaires.size(); ++i) {
    const PlanLuminaire& l = scene.luminaires[i];
    const int sx = g.SideX(l.y);
    const int sy = g.SideY(l.mountingHeight);
    if (sx >= g.divider) {
      DrawLuminaireDot(canvas, {sx, sy}, l.colour);
      DrawLuminaireNumber(canvas, static_cast<int>(i) + 1, sx - 3, true, sy, l.colour);
    }
    if (const std::optional<PixelSegment> ray = SideViewRay(g, sx, sy, l.orientation, l.tilt)) {
      canvas.SetPen({l.colour, 1, PenMode::Copy});
      DrawLine(canvas, *ray);
    }
  }
}

}  // namespace

BuildingViewGeometry BuildingResizeArea(double wallWidth, double wallHeight, bool topView,
                                        bool sideView, int clientWidth, int statusBarTop,
                                        double zoomFactor, int sidePanelWidth, int topPanelHeight) {
  BuildingViewGeometry g;
  // At least one view is always shown.
  if (!topView && !sideView) topView = true;
  g.topView = topView;
  g.sideView = sideView;
  g.sidePanelWidth = sidePanelWidth;
  g.topPanelHeight = topPanelHeight;
  g.clientWidth = clientWidth;
  g.statusBarTop = statusBarTop;
  g.divider = topView && sideView ? (clientWidth + sidePanelWidth) / 2
              : topView           ? clientWidth
                                  : sidePanelWidth;
  g.wallLine = topPanelHeight + 20;
  g.topWidth = RoundHalfEven((g.divider - sidePanelWidth - 10) * zoomFactor);
  g.topLeft = (sidePanelWidth + g.divider - g.topWidth) / 2;
  if (g.topWidth > 0 && wallWidth > 0.0) g.topScale = static_cast<float>(wallWidth / g.topWidth);
  // The wall's section stands clear of the window's edge, as wide as the top view's wall band
  // is high and with the same margin, so that it reads as a wall and not as the frame.
  g.sideWallX = clientWidth - kSideWallMargin - kWallBandDepth;
  g.groundLine = statusBarTop - 5;
  g.sideHeight = RoundHalfEven((statusBarTop - topPanelHeight - 20) * zoomFactor);
  if (g.sideHeight > 0 && wallHeight > 0.0)
    g.sideScale = static_cast<float>(wallHeight / g.sideHeight);
  return g;
}

PixelSegment TopViewAimLine(const BuildingViewGeometry& g, Point at, float orientation) {
  if (orientation == 90.0f) return {at, {g.divider, at.y}};
  if (orientation == -90.0f) return {at, {g.sidePanelWidth, at.y}};
  const double run = std::tan(orientation * kRadians) * (at.y - g.wallLine);
  return {at, {at.x + RoundHalfEven(run), g.wallLine}};
}

std::optional<PixelSegment> SideViewRay(const BuildingViewGeometry& g, int sx, int sy,
                                        float orientation, float tilt) {
  const double o = std::fabs(static_cast<double>(orientation));
  const double cosO = std::cos(orientation * kRadians);
  const double tanT = std::tan(tilt * kRadians);
  if (o == 90.0 || tilt == 0.0f) {
    if (sx <= g.divider) return std::nullopt;
    return PixelSegment{{sx, sy}, {sx, g.wallLine}};
  }
  int ex = 0, ey = 0;
  if (o > 90.0) {
    // Aimed away from the wall: the ray runs left, towards the divider.
    if (sx <= g.divider) return std::nullopt;
    ex = g.divider;
    ey = tilt == 90.0f ? sy : sy - std::abs(RoundHalfEven(((sx - g.divider) / cosO) / tanT));
    if (ey < g.wallLine) {
      if (sy == ey) return std::nullopt;
      ex = RoundHalfEven(static_cast<double>(g.wallLine - ey) * (sx - ex) / (sy - ey) + ex);
      ey = g.wallLine;
    }
    return PixelSegment{{sx, sy}, {ex, ey}};
  }
  ex = g.sideWallX;
  ey = tilt == 90.0f ? sy : sy - std::abs(RoundHalfEven(((g.sideWallX - sx) / cosO) / tanT));
  if (ey < g.wallLine) {
    if (sy == ey) return std::nullopt;
    ex -= RoundHalfEven(static_cast<double>(g.wallLine - ey) * (ex - sx) / (sy - ey));
    ey = g.wallLine;
  }
  if (sx < g.divider) {
    // Standing beyond the view's left edge: the ray enters where it crosses the divider.
    if (ex <= g.divider) return std::nullopt;
    sy -= RoundHalfEven(static_cast<double>(g.divider - sx) * (sy - ey) / (ex - sx));
    sx = g.divider;
  }
  return PixelSegment{{sx, sy}, {ex, ey}};
}

void DrawBuildingViews(Canvas& canvas, const BuildingScene& scene) {
  const BuildingViewGeometry& g = scene.geometry;
  if (g.topView) DrawTopView(canvas, scene);
  if (g.sideView) DrawSideView(canvas, scene);
  if (g.topView && g.sideView) {
    canvas.SetPen({colours::kWhite, 1, PenMode::Copy});
    canvas.MoveTo(g.divider, g.topPanelHeight);
    canvas.LineTo(g.divider, g.statusBarTop);
    canvas.SetPen({Rgb::Grey(128), 1, PenMode::Copy});
    canvas.MoveTo(g.divider + 1, g.topPanelHeight);
    canvas.LineTo(g.divider + 1, g.statusBarTop);
  }
}

}  // namespace veltaro

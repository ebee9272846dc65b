#include "engine/printing/IsoLuxOverlays.h"

#include <algorithm>

#include "engine/diagrams/PixelRounding.h"

namespace veltaro {

namespace {

constexpr int kMarkerPen = 2;

// Four lines rather than a rectangle, so that the diagram shows through.
void Outline(Canvas& canvas, int x, int y, int halfWidth, int halfHeight) {
  canvas.MoveTo(x - halfWidth, y - halfHeight);
  canvas.LineTo(x + halfWidth, y - halfHeight);
  canvas.LineTo(x + halfWidth, y + halfHeight);
  canvas.LineTo(x - halfWidth, y + halfHeight);
  canvas.LineTo(x - halfWidth, y - halfHeight);
}

}  // namespace

void DrawLuminaireMarker(Canvas& canvas, int x, int y, LuminaireMarker marker, bool shading) {
  const int pw = canvas.Width();
  canvas.SetBrush({shading ? colours::kBlack : colours::kWhite, BrushStyle::Solid});
  canvas.SetPen({shading ? colours::kWhite : colours::kBlack, kMarkerPen, PenMode::Copy});
  const int d = pw / 100;
  const int e = d / 2;
  const int s = (pw * 3) / 400;
  switch (KnownMarker(marker)) {
    case LuminaireMarker::VerticalRectangles:
      Outline(canvas, x, y, e, d);
      break;
    case LuminaireMarker::Squares:
      Outline(canvas, x, y, s, s);
      break;
    case LuminaireMarker::Circles:
      canvas.Ellipse(x - s, y - s, x + s, y + s);
      break;
    case LuminaireMarker::HorizontalRectangles:
      Outline(canvas, x, y, d, e);
      break;
  }
}

void DrawLuminairePositions(Canvas& canvas, const PlacementList& placements, const PrintBox& box,
                            int right, double lx, double ly, bool yUp, LuminaireMarker marker,
                            bool shading) {
  const int count = std::min<int>(placements.Count, PlacementList::kCapacity);
  for (int i = 0; i < count; ++i) {
    const LuminairePlacement& p = placements[i];
    const int x = box.Left + RoundHalfEven(p.x / lx * box.Width);
    const int down = RoundHalfEven(p.y / ly * box.Height);
    const int y = yUp ? box.Top + box.Height - down : box.Top + down;
    // A luminaire beyond the plotted area would be drawn over the scales, the title or the
    // statistics line: the plot shows only those above it.
    const bool inPlot = x >= box.Left && x <= std::min(right, box.Left + box.Width) &&
                        y >= box.Top && y <= box.Top + box.Height;
    if (inPlot) DrawLuminaireMarker(canvas, x, y, marker, shading);
  }
}

void DrawCrossRoadKerbs(Canvas& canvas, const PrintBox& box, double lx, double ly,
                        double roadLength) {
  canvas.SetPen({colours::kBlack, 1, PenMode::Copy});
  const int ax = RoundHalfEven(roadLength / lx * box.Width);
  const int ay = RoundHalfEven(roadLength / ly * box.Height);
  const int left = box.Left;
  const int top = box.Top;
  const int right = box.Left + box.Width;
  const int bottom = box.Top + box.Height;
  const auto corner = [&canvas](int x0, int y0, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  corner(left, top + ay, left + ax, top + ay, left + ax, top);
  corner(left, bottom - ay, left + ax, bottom - ay, left + ax, bottom);
  corner(right, top + ay, right - ax, top + ay, right - ax, top);
  corner(right, bottom - ay, right - ax, bottom - ay, right - ax, bottom);
}

void DrawCrossRoadCorners(Canvas& canvas, const PrintBox& box, double lx, double ly,
                          double roadLength) {
  const int ax = RoundHalfEven(roadLength / lx * box.Width);
  const int ay = RoundHalfEven(roadLength / ly * box.Height);
  const int right = box.Left + box.Width;
  const int bottom = box.Top + box.Height;
  const int corners[4][4] = {{box.Left, box.Top, box.Left + ax, box.Top + ay},
                             {right - ax, box.Top, right, box.Top + ay},
                             {box.Left, bottom - ay, box.Left + ax, bottom},
                             {right - ax, bottom - ay, right, bottom}};
  for (const auto& c : corners) {
    canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
    canvas.FillRect(c[0], c[1], c[2], c[3]);
    canvas.SetBrush({colours::kBlack, BrushStyle::DiagonalHatch});
    canvas.FillRect(c[0], c[1], c[2], c[3]);
  }
  canvas.SetBrush({colours::kBlack, BrushStyle::Solid});
}

}  // namespace veltaro

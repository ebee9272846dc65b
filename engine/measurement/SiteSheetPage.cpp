#include "engine/measurement/SiteSheetPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace veltaro {

namespace {

std::string Lux(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f lx", v);
  return buf;
}

}  // namespace

void DrawSiteSheetPage(Canvas& canvas, const SiteSheet& sheet) {
  const int w = canvas.Width(), h = canvas.Height();
  const int margin = w / 12;
  Font font;
  font.pixelHeight = std::max(8, w / 55);
  Font heading = font;
  heading.bold = true;
  heading.pixelHeight = font.pixelHeight * 3 / 2;
  canvas.SetTextBackground(TextBackground::Transparent);

  int y = margin;
  canvas.SetFont(heading);
  canvas.TextOut(margin, y, "Measurement Sheet");
  y += heading.pixelHeight * 2;
  canvas.SetFont(font);
  for (const std::string& line :
       {"Project: " + sheet.projectName, "Calculation: " + sheet.caption, sheet.rule,
        std::string("Measure the horizontal illuminance at each numbered point (x and y in m in "
                    "the table);"),
        std::string("the designed value in lx stands under each number.")}) {
    canvas.TextOut(margin, y, line);
    y += font.pixelHeight * 3 / 2;
  }
  y += font.pixelHeight;

  // The plan, as large as the page allows, keeping the area's proportions.
  const int boxW = w - 2 * margin, boxH = h - y - margin;
  if (!(sheet.width > 0.0 && sheet.height > 0.0) || boxW <= 0 || boxH <= 0) return;
  const double scale = std::min(boxW / sheet.width, boxH / sheet.height);
  const int planW = static_cast<int>(sheet.width * scale);
  const int planH = static_cast<int>(sheet.height * scale);
  const int left = margin + (boxW - planW) / 2;
  const int top = y;
  const auto at = [&](double x, double yMetres) {
    const double across = yMetres - sheet.originY;
    const int py = sheet.yDown ? top + static_cast<int>(std::lround(across * scale))
                               : top + planH - static_cast<int>(std::lround(across * scale));
    return Point{left + static_cast<int>(std::lround((x - sheet.originX) * scale)), py};
  };
  canvas.SetPen(Pen{colours::kBlack, std::max(1, w / 1500)});
  canvas.SetBrush(Brush{colours::kWhite, BrushStyle::Clear});
  canvas.Rectangle(left, top, left + planW, top + planH);

  // Luminaires within a margin of the area, as circles.
  const int r = std::max(2, w / 250);
  canvas.SetPen(Pen{colours::kBlue, std::max(1, w / 2000)});
  for (int i = 0; i < sheet.luminaires.Count; ++i) {
    const LuminairePlacement& p = sheet.luminaires[i];
    const Point c = at(p.x, p.y);
    if (c.x < margin || c.x > w - margin || c.y < y || c.y > h - margin) continue;
    canvas.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
  }

  // The points, each a cross with its number and the designed value; the labels shrink with
  // the points' spacing so that neighbours do not run into each other.
  const double stepX = sheet.columns > 0 ? planW / static_cast<double>(sheet.columns) : planW;
  const double stepY = sheet.rows > 0 ? planH / static_cast<double>(sheet.rows) : planH;
  Font label = font;
  label.pixelHeight =
      std::max(6, std::min(font.pixelHeight, static_cast<int>(std::min(stepY / 3.0, stepX / 5.0))));
  canvas.SetFont(label);
  canvas.SetPen(Pen{colours::kRed, std::max(1, w / 2000)});
  const int arm = std::max(2, label.pixelHeight / 3);
  for (const MeasuringPoint& p : sheet.points) {
    const Point c = at(p.x, p.y);
    canvas.MoveTo(c.x - arm, c.y);
    canvas.LineTo(c.x + arm + 1, c.y);
    canvas.MoveTo(c.x, c.y - arm);
    canvas.LineTo(c.x, c.y + arm + 1);
    const std::string id = std::to_string(p.id);
    canvas.TextOut(c.x - canvas.TextWidth(id) / 2, c.y - arm - label.pixelHeight, id);
    const std::string value = Lux(p.designed);
    canvas.TextOut(c.x - canvas.TextWidth(value) / 2, c.y + arm, value);
  }
}

std::string SiteSheetPageTitle(const SiteSheet& sheet) {
  return "Measurement Sheet - " + sheet.caption;
}

}  // namespace veltaro

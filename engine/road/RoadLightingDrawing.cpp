#include "engine/road/RoadLightingDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/diagrams/BandColours.h"
#include "engine/diagrams/ContourLevels.h"

namespace veltaro {

namespace {

constexpr int kMargin = 10;
constexpr int kTextPixels = 13;

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::vector<std::string> RoadLightingTableLines(const RoadEvaluation& e) {
  std::vector<std::string> lines;
  lines.push_back("Lane   Lavg (cd/m\xc2\xb2)     Uo     Ul   TI (%)");
  const auto row = [](const std::string& name, double l, double uo, double ul, double ti) {
    std::string s = name;
    s.resize(6, ' ');
    return s + Padded(Fixed(l, 3), 14) + Padded(Fixed(uo, 2), 7) + Padded(Fixed(ul, 2), 7) +
           Padded(Fixed(ti, 1), 9);
  };
  for (const LaneResult& l : e.lanes)
    lines.push_back(row(std::to_string(l.lane), l.luminance.average, l.luminance.uo, l.luminance.ul,
                        l.thresholdIncrement));
  const RoadFigures& c = e.figures;
  lines.push_back(row("Road", c.averageLuminance, c.luminanceUniformity, c.longitudinalUniformity,
                      c.thresholdIncrement) +
                  "   REI " + Fixed(c.edgeRatio, 2));
  lines.push_back("Illuminance: average " + Fixed(c.averageIlluminance, 2) + " lx, minimum " +
                  Fixed(c.minimumIlluminance, 2) + " lx, Uo " + Fixed(c.illuminanceUniformity, 2));
  lines.push_back("At 1.5 m: minimum vertical " + Fixed(c.minimumVertical, 2) +
                  " lx, minimum semi-cylindrical " + Fixed(c.minimumSemiCylindrical, 2) + " lx");
  lines.push_back("Surface " + e.surfaceName + " (Q0 " + Fixed(e.q0, 3) + "), field " +
                  Fixed(e.field.length, 2) + " m, " + std::to_string(e.field.along) + " x " +
                  std::to_string(e.field.ys.size()) + " points");
  if (e.classCheck) {
    lines.push_back("Class " + e.classCheck->className + " (" + e.classCheck->source +
                    "): " + (e.classCheck->Passed() ? "met" : "NOT met"));
    for (const ClassCheck& check : e.classCheck->checks)
      lines.push_back("  " + check.criterion + ": " + Fixed(check.reached, 3) +
                      (check.atMost ? " <= " : " >= ") + Fixed(check.required, 3) + "  " +
                      (check.pass ? "pass" : "FAIL"));
  }
  // Warnings are sentences; they are broken at spaces to keep the lines of the table's width.
  constexpr size_t kWidth = 76;
  for (const std::string& w : e.warnings) {
    std::string line;
    size_t at = 0;
    while (at < w.size()) {
      size_t end = w.find(' ', at);
      if (end == std::string::npos) end = w.size();
      const std::string word = w.substr(at, end - at);
      if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
      at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<double> RoadLuminanceLevels(const RoadEvaluation& e, int lane) {
  std::vector<double> levels;
  if (lane < 1 || lane > static_cast<int>(e.lanes.size())) return levels;
  const std::vector<double>& grid = e.lanes[static_cast<size_t>(lane) - 1].grid;
  if (grid.empty()) return levels;
  const ContourLevels contour(*std::max_element(grid.begin(), grid.end()));
  for (int k = 0; k < kContourLevelCount; ++k) levels.push_back(contour.Level(k));
  return levels;
}

std::vector<IsoSegment> IsoLineSegments(const std::vector<double>& grid, int rows, int columns,
                                        double level) {
  std::vector<IsoSegment> out;
  // Marching squares over the lattice of cell centres (at i + 0.5, j + 0.5).
  const auto at = [&](int r, int c) {
    return grid[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
  };
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      const double v[4] = {at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c)};
      const double px[4] = {c + 0.5, c + 1.5, c + 1.5, c + 0.5};
      const double py[4] = {r + 0.5, r + 0.5, r + 1.5, r + 1.5};
      double xs[4], ys[4];
      int n = 0;
      for (int k = 0; k < 4; ++k) {
        const int m = (k + 1) % 4;
        const bool a = v[k] > level, b = v[m] > level;
        if (a == b) continue;
        const double t = (level - v[k]) / (v[m] - v[k]);
        xs[n] = px[k] + t * (px[m] - px[k]);
        ys[n] = py[k] + t * (py[m] - py[k]);
        ++n;
      }
      if (n >= 2) out.push_back({xs[0], ys[0], xs[1], ys[1]});
      if (n == 4) out.push_back({xs[2], ys[2], xs[3], ys[3]});
    }
  return out;
}

void DrawRoadLighting(Canvas& canvas, const RoadEvaluation& e, const std::string& title) {
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  DrawRoadLighting(canvas, e, title, {0, 0, canvas.Width(), canvas.Height(), 1.0});
}

void DrawRoadLighting(Canvas& canvas, const RoadEvaluation& e, const std::string& title,
                      const RoadLightingBox& box) {
  const auto px = [&box](double pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels * box.scale)));
  };
  const int margin = px(kMargin);
  const int text = px(kTextPixels);
  canvas.SetTextBackground(TextBackground::Transparent);
  Font font;
  font.name = "Courier New";
  int y = box.top + margin;
  if (!title.empty()) {
    font.pixelHeight = px(kTextPixels + 3);
    font.bold = true;
    canvas.SetFont(font);
    canvas.TextOut(box.left + margin, y, title);
    y += font.pixelHeight + px(4);
  }
  font.pixelHeight = text;
  font.bold = false;
  canvas.SetFont(font);
  for (const std::string& line : RoadLightingTableLines(e)) {
    canvas.TextOut(box.left + margin, y, line);
    y += text + px(2);
  }
  y += margin;

  // The field: x along the road to the right, lane 1 (y = 0) at the bottom.
  const RoadField& f = e.field;
  const int left = box.left + margin, right = box.right - margin;
  const int bottom = box.bottom - margin - text - px(4);
  if (right - left < 20 || bottom - y < 20 || e.lanes.empty()) return;
  const double scale = std::min((right - left) / f.length, (bottom - y) / f.width);
  const int w = static_cast<int>(f.length * scale), h = static_cast<int>(f.width * scale);
  const int top = bottom - h;
  const auto toX = [&](double x) {
    return left + static_cast<int>(std::lround((x - f.start) * scale));
  };
  const auto toY = [&](double yy) { return bottom - static_cast<int>(std::lround(yy * scale)); };
  canvas.SetPen({colours::kBlack, px(1), PenMode::Copy});
  canvas.SetBrush({colours::kWhite, BrushStyle::Clear});
  canvas.Rectangle(left, top, left + w + 1, bottom + 1);
  canvas.SetPen({Rgb::Grey(160), px(1), PenMode::Copy});
  for (int lane = 1; lane < f.lanes; ++lane) {
    canvas.MoveTo(left, toY(lane * f.laneWidth));
    canvas.LineTo(left + w, toY(lane * f.laneWidth));
  }
  const std::vector<double>& grid = e.lanes.front().grid;
  const int rows = static_cast<int>(f.ys.size()), columns = f.along;
  const std::vector<double> levels = RoadLuminanceLevels(e, 1);
  for (size_t k = 0; k < levels.size(); ++k) {
    canvas.SetPen({kBandColours[k], px(2), PenMode::Copy});
    for (const IsoSegment& s : IsoLineSegments(grid, rows, columns, levels[k])) {
      // Cell units: value k lies at k + 0.5; along, the points are evenly spaced, across
      // they are not (three a lane), so y follows the rows' own positions.
      const auto sx = [&](double cx) { return toX(f.start + cx * f.step); };
      const auto sy = [&](double cy) {
        const double t = cy - 0.5;
        const int r = std::clamp(static_cast<int>(std::floor(t)), 0, rows - 2);
        const double y0 = f.ys[static_cast<size_t>(r)], y1 = f.ys[static_cast<size_t>(r) + 1];
        return toY(y0 + (t - r) * (y1 - y0));
      };
      canvas.MoveTo(sx(s.x0), sy(s.y0));
      canvas.LineTo(sx(s.x1), sy(s.y1));
    }
  }
  // The legend: each line's colour and level.
  int x = left;
  const int legendY = bottom + px(4);
  for (size_t k = 0; k < levels.size(); ++k) {
    canvas.SetPen({kBandColours[k], px(3), PenMode::Copy});
    canvas.MoveTo(x, legendY + text / 2);
    canvas.LineTo(x + px(16), legendY + text / 2);
    const std::string label = Fixed(levels[k], 2) + " cd/m\xc2\xb2";
    canvas.TextOut(x + px(20), legendY, label);
    x += px(28) + canvas.TextWidth(label);
  }
}

}  // namespace veltaro

#include "engine/diagrams/IsoLuxDiagram.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/BandColours.h"
#include "engine/diagrams/ContourLabels.h"
#include "engine/diagrams/ContourLevels.h"
#include "engine/diagrams/DiagramProgress.h"
#include "engine/diagrams/GridView.h"
#include "engine/diagrams/IsoLuxLevels.h"
#include "engine/diagrams/LabelPlacement.h"
#include "engine/diagrams/LabelPositions.h"
#include "engine/diagrams/OffAreaParts.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/PlotRect.h"
#include "engine/diagrams/RatioText.h"
#include "engine/diagrams/SubPointValue.h"
#include "engine/diagrams/SurfaceAveragesText.h"

namespace veltaro {

namespace {

constexpr int kRatioFigures = 7;

void SetPlainPen(Canvas& canvas, Rgb colour) {
  canvas.SetPen({colour, 1, PenMode::Copy});
}
void SetSolidBrush(Canvas& canvas, Rgb colour) {
  canvas.SetBrush({colour, BrushStyle::Solid});
}

std::uint8_t GreyLevel(double v, double max) {
  if (!(max > 0.0)) return 0;  // an unlit grid shows black rather than dividing by zero
  const double scaled = std::min(v * 255.0 / max, 255.0);
  return static_cast<std::uint8_t>(std::clamp(RoundHalfEven(scaled), 0, 255));
}

// One byte per sub-point: its band, or its grey level in grey-scale mode.
class LevelArray {
 public:
  LevelArray(int columns, int rows)
      : columns_(columns), bytes_(static_cast<std::size_t>(columns) * rows) {}
  std::uint8_t& At(int s, int t) { return bytes_[static_cast<std::size_t>(t) * columns_ + s]; }
  const std::uint8_t* Row(int t) const {
    return bytes_.data() + static_cast<std::size_t>(t) * columns_;
  }

 private:
  int columns_;
  std::vector<std::uint8_t> bytes_;
};

struct FillContext {
  Canvas& canvas;
  bool grey;
  bool paintAll;  // shading and grey scale paint every sub-cell, lines only the contours
  int sMax;
  const std::vector<int>& xEdge;  // left + round(xs * s) for every sub-point column
  const std::vector<int>& yEdge;
};

// Paints one row of sub-cells. Neighbouring cells of one colour are filled as one rectangle, and
// in the modes that paint every cell a cell whose pixels the next cell paints over anyway is left
// out; both give exactly the pixels of painting cell by cell in order, at a fraction of the calls.
void FillRow(const FillContext& f, const LevelArray& levels, int t, Rgb& brushColour,
             bool& brushSet) {
  int top = f.yEdge[static_cast<std::size_t>(t)];
  int bottom = f.yEdge[static_cast<std::size_t>(t) + 1];
  if (bottom == top) ++bottom;
  const std::uint8_t* above = levels.Row(t - 1);
  const std::uint8_t* row = levels.Row(t);
  const std::uint8_t* below = levels.Row(t + 1);

  bool runActive = false;
  Rgb runColour;
  int runLeft = 0;
  int runRight = 0;
  const auto flush = [&] {
    if (!runActive) return;
    if (!brushSet || !(brushColour == runColour)) {
      SetSolidBrush(f.canvas, runColour);
      brushColour = runColour;
      brushSet = true;
    }
    f.canvas.FillRect(runLeft, top, runRight, bottom);
    runActive = false;
  };

  for (int s = 1; s <= f.sMax - 1; ++s) {
    const std::uint8_t value = row[s];
    const bool painted = f.paintAll || value < above[s - 1] || value < above[s + 1] ||
                         value < below[s - 1] || value < below[s + 1];
    if (!painted) {
      flush();
      continue;
    }
    const int cellLeft = f.xEdge[static_cast<std::size_t>(s)];
    int cellRight = f.xEdge[static_cast<std::size_t>(s) + 1];
    if (f.paintAll && s + 1 <= f.sMax - 1 && cellRight == cellLeft) continue;
    if (cellRight == cellLeft) ++cellRight;
    const Rgb colour = f.grey ? Rgb::Grey(value) : kBandColours[value];
    if (runActive && colour == runColour && cellLeft <= runRight) {
      runRight = std::max(runRight, cellRight);
      continue;
    }
    flush();
    runActive = true;
    runColour = colour;
    runLeft = cellLeft;
    runRight = cellRight;
  }
  flush();
}

void DrawBands(Canvas& canvas, const GridView& grid, const ContourLevels& levels,
               const PlotRect& plot, const IsoLuxOptions& options, ProgressSink* progress) {
  const bool grey = options.IsoLGrey;
  const int share = options.IsoLShade ? 30 : 70;
  const int sMax = kSubDivisions * (grid.nx - 1);
  const int tMax = kSubDivisions * (grid.ny - 1);

  // Everything the fill needs is allocated here, once per drawing, and released before the labels.
  LevelArray bytes(sMax + 1, tMax + 1);
  std::vector<int> xEdge(static_cast<std::size_t>(sMax) + 1);
  std::vector<int> yEdge(static_cast<std::size_t>(tMax) + 1);
  for (int s = 0; s <= sMax; ++s) {
    xEdge[static_cast<std::size_t>(s)] = plot.left + RoundHalfEven(plot.xs * s);
  }
  for (int t = 0; t <= tMax; ++t) {
    yEdge[static_cast<std::size_t>(t)] = plot.top + RoundHalfEven(plot.ys * t);
  }

  for (int t = 0; t <= tMax; ++t) {
    for (int s = 0; s <= sMax; ++s) {
      const double v = SubPointValue(grid, s, t);
      bytes.At(s, t) =
          grey ? GreyLevel(v, levels.Max()) : static_cast<std::uint8_t>(levels.Band(v));
    }
    ReportDrawing(progress, RoundHalfEven(static_cast<double>(share) * t / tMax));
  }

  const bool paintAll = options.IsoLShade || grey;
  const FillContext fill{canvas, grey, paintAll, sMax, xEdge, yEdge};
  Rgb brushColour;
  bool brushSet = false;
  for (int t = 1; t <= tMax - 1; ++t) {
    // A row that the next row covers pixel for pixel need not be painted first.
    const bool coveredByNext =
        paintAll && t + 1 <= tMax - 1 &&
        yEdge[static_cast<std::size_t>(t)] == yEdge[static_cast<std::size_t>(t) + 1];
    if (!coveredByNext) FillRow(fill, bytes, t, brushColour, brushSet);
    ReportDrawing(progress, RoundHalfEven(share + (100.0 - share) * t / tMax));
  }
}

void DrawFrame(Canvas& canvas, const PlotRect& plot, bool doubleLine) {
  SetPlainPen(canvas, colours::kBlack);
  SetSolidBrush(canvas, colours::kWhite);
  const auto outline = [&canvas](int left, int top, int right, int bottom) {
    canvas.MoveTo(left, top);
    canvas.LineTo(left, bottom);
    canvas.LineTo(right, bottom);
    canvas.LineTo(right, top);
    canvas.LineTo(left, top);
  };
  outline(plot.left, plot.top, plot.right, plot.bottom);
  if (doubleLine) outline(plot.left + 1, plot.top + 1, plot.right - 1, plot.bottom - 1);
}

LabelPositions ScanContourLabels(const GridView& grid, const ContourLevels& levels,
                                 const PlotRect& plot, const PointMask& area) {
  LabelPositions positions;
  const int o = std::min(grid.nx, grid.ny) - 3;
  const double sMax = kSubDivisions * (grid.nx - 1);
  const double tMax = kSubDivisions * (grid.ny - 1);
  const auto onArea = [&](int s, int t) {
    return OnArea(area, grid.nx, grid.ny, s / sMax, t / tMax);
  };
  struct SubPoint {
    int s;
    int t;
  };
  // A step onto or off the area (a cross road's unlit corners) is no contour of the area's light.
  const auto scan = [&](SubPoint start, auto subPoint, int first, int last) {
    double previous = SubPointValue(grid, start.s, start.t);
    bool previousOn = onArea(start.s, start.t);
    for (int n = first; n <= last; ++n) {
      const auto [s, t] = subPoint(n);
      const double current = SubPointValue(grid, s, t);
      const bool on = onArea(s, t);
      if (on && previousOn)
        RecordLevelCrossing(previous, current, RoundHalfEven(plot.xs * s),
                            RoundHalfEven(plot.ys * t), levels, positions);
      previous = current;
      previousOn = on;
    }
  };
  scan(
      {3, 3},
      [](int s) {
        return SubPoint{s, s};
      },
      3, 3 * o);
  scan(
      {3, 3 * o - 3},
      [o](int s) {
        return SubPoint{s, 3 * o - s};
      },
      3, 3 * o);
  const int tm = 3 * grid.ny / 2;
  scan(
      {3, tm},
      [tm](int s) {
        return SubPoint{s, tm};
      },
      3, 3 * o);
  const int sm = 3 * grid.nx / 2;
  scan(
      {sm, 12},
      [sm](int t) {
        return SubPoint{sm, t};
      },
      12, 3 * grid.ny - 12);
  return positions;
}

// The parts of the plot off the calculated area, blanked and hatched as on paper; labels keep
// clear of them.
void DrawOffAreaParts(Canvas& canvas, const PlotRect& plot, const std::vector<FractionRect>& parts,
                      LabelPlacement& placement) {
  for (const FractionRect& part : parts) {
    const TextBox box{plot.left + RoundHalfEven(part.left * plot.Width()),
                      plot.top + RoundHalfEven(part.top * plot.Height()),
                      plot.left + RoundHalfEven(part.right * plot.Width()),
                      plot.top + RoundHalfEven(part.bottom * plot.Height())};
    SetSolidBrush(canvas, colours::kWhite);
    canvas.FillRect(box.left, box.top, box.right, box.bottom);
    canvas.SetBrush({colours::kBlack, BrushStyle::DiagonalHatch});
    canvas.FillRect(box.left, box.top, box.right, box.bottom);
    placement.Reserve(box);
  }
  SetSolidBrush(canvas, colours::kWhite);
}

void DrawScales(Canvas& canvas, const GridView& grid, const PlotRect& plot, int fh,
                LabelPlacement& p) {
  SetPlainPen(canvas, colours::kBlue);
  SetSolidBrush(canvas, colours::kWhite);
  canvas.SetTextBackground(TextBackground::Opaque);
  for (int i = 0; i <= 4; ++i) {
    const int x = plot.left + RoundHalfEven(plot.Width() * 0.25 * i);
    canvas.MoveTo(x, plot.bottom);
    canvas.LineTo(x, plot.bottom + fh / 2);
    const std::string xText = FormatThreeFigures(grid.lx * 0.25 * i);
    p.Write(canvas, x - canvas.TextWidth(xText) / 2, plot.bottom + fh / 2, xText);

    const int y = plot.top + RoundHalfEven(plot.Height() * 0.25 * i);
    canvas.MoveTo(plot.right, y);
    canvas.LineTo(plot.right + fh / 2, y);
    // The last one meets the bottom scale's last at the corner: it moves up rather than cover it.
    p.WriteMoving(canvas, plot.right + fh / 2, y - fh / 2, {0, -1}, fh / 2,
                  FormatThreeFigures(grid.ly * 0.25 * i));
  }
}

// The legend and the statistics keep fixed margins, whatever the plot's shape.
struct Margins {
  int left;
  int bottom;
  int legendTop;
};

void DrawLegend(Canvas& canvas, const ContourLevels& levels, const IsoLuxOptions& options,
                const Margins& m, int fl, const CalculationQuantity& quantity, LabelPlacement& p) {
  SetPlainPen(canvas, colours::kBlack);
  // The legend of any other quantity says which it is.
  if (!IsPlainHorizontal(quantity))
    p.Write(canvas, fl, m.legendTop - 2 * fl, QuantityWord(quantity) + " (lx)");
  const std::string prefix = options.IsoLShade ? "> " : "";
  for (int k = 0, row = 0; k < kContourLevelCount; ++k) {
    if (!LegendShowsLevel(levels, k)) continue;
    const int yk = m.legendTop + 2 * row++ * fl;
    const double fraction = levels.Fraction(k);
    const Rgb swatch = options.IsoLGrey ? Rgb::Grey(static_cast<std::uint8_t>(
                                              std::clamp(RoundHalfEven(255 * fraction), 0, 255)))
                                        : kBandColours[static_cast<std::size_t>(k)];
    SetSolidBrush(canvas, swatch);
    canvas.Rectangle(fl, yk, fl * 5 / 2, yk + fl * 3 / 2);
    p.Reserve({fl, yk, fl * 5 / 2, yk + fl * 3 / 2});
    SetSolidBrush(canvas, colours::kWhite);
    p.Write(canvas, 3 * fl, yk + fl / 4, prefix + LevelText(levels, k) + " lx");
  }
}

void DrawStatistics(Canvas& canvas, const GridStatistics& stats, const Margins& m, int fl,
                    const CalculationQuantity& quantity,
                    const std::optional<SurfaceIlluminances>& surfaces, LabelPlacement& p) {
  const std::string word = QuantityWord(quantity);
  const std::string maxText = "Maximum " + word + " = " + FormatThreeFigures(stats.Max) + " lx";
  p.Write(canvas, m.left, m.bottom + 2 * fl, maxText);
  p.Write(canvas, m.left, m.bottom + 3 * fl,
          "Minimum " + word + " = " + FormatThreeFigures(stats.Min) + " lx");
  p.Write(canvas, m.left, m.bottom + 4 * fl,
          "Average " + word + " = " + FormatThreeFigures(stats.Average) + " lx");
  const int x2 = m.left + canvas.TextWidth(maxText + "__________");
  if (stats.Min != 0.0f) {
    const double min = stats.Min;
    p.Write(canvas, x2, m.bottom + 2 * fl,
            "Max / Min = " + FormatRatio(stats.Max / min, kRatioFigures));
    p.Write(canvas, x2, m.bottom + 3 * fl,
            "Ave / Min = " + FormatRatio(stats.Average / min, kRatioFigures));
  } else {
    p.Write(canvas, x2, m.bottom + 2 * fl, "Max / Min = Undefinable");
    p.Write(canvas, x2, m.bottom + 3 * fl, "Ave / Min = Undefinable");
  }
  // Under the legend, where the window has room for them whatever its width.
  if (surfaces) {
    const std::array<std::string, 3> lines = SurfaceAverageLines(*surfaces);
    for (size_t k = 0; k < lines.size(); ++k)
      p.Write(canvas, fl, m.legendTop + (2 * kContourLevelCount + 1 + static_cast<int>(k)) * fl,
              lines[k]);
  }
}

}  // namespace

bool DrawIsoLux(Canvas& canvas, const CalculationResult& result, const IsoLuxOptions& options,
                ProgressSink* progress) {
  const auto grid = DrawableGrid(result);
  const int wi = canvas.Width();
  const int hi = canvas.Height();
  if (!grid || wi <= 0 || hi <= 0) return false;

  const ContourLevels levels =
      ContourLevelsOf(options.Levels, result.Statistics.Max, result.Statistics.Min);
  const PlotRect plot = ComputePlotRect(wi, hi, grid->lx, grid->ly, grid->nx, grid->ny);

  DrawBands(canvas, *grid, levels, plot, options, progress);
  LabelPlacement placement({0, 0, wi, hi});
  DrawOffAreaParts(canvas, plot, OffAreaParts(result.AreaPoints, grid->nx, grid->ny), placement);
  DrawFrame(canvas, plot, options.IsoLShade || options.IsoLGrey);

  const int fh = hi / 40;
  canvas.SetFont(ArialFont(fh, true));
  DrawScales(canvas, *grid, plot, fh, placement);

  const int t0 = RoundHalfEven(0.03 * hi);
  const int h0 = RoundHalfEven(0.8 * hi);
  const Margins margins{RoundHalfEven(0.2 * wi), t0 + h0, t0 + h0 / 4};
  const int fl = hi / 30;
  canvas.SetFont(ArialFont(fl, true));
  DrawLegend(canvas, levels, options, margins, fl, result.Quantity, placement);
  DrawStatistics(canvas, result.Statistics, margins, fl, result.Quantity, result.Surfaces,
                 placement);

  // Last, so that a contour label gives way to every other text.
  if (!options.IsoLGrey) {
    canvas.SetFont(ArialFont(fh, true));
    const int inset = 2;  // clear of the frame's double line
    WriteContourLabels(
        canvas, placement, levels, ScanContourLabels(*grid, levels, plot, result.AreaPoints),
        {{plot.left, plot.top},
         {plot.left + inset, plot.top + inset, plot.right - inset + 1, plot.bottom - inset + 1},
         fh,
         options.IsoLShade});
  }
  return true;
}

}  // namespace veltaro

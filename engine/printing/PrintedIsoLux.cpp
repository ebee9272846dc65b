#include "engine/printing/PrintedIsoLux.h"

#include <algorithm>
#include <cstdint>
#include <new>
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
#include "engine/diagrams/RatioText.h"
#include "engine/diagrams/SurfaceAveragesText.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/SportsFields.h"
#include "engine/printing/FractionValue.h"
#include "engine/printing/IsoLuxOverlays.h"
#include "engine/printing/PageFrame.h"
#include "engine/printing/PrintedSportsMarkings.h"

namespace veltaro {

namespace {

// The page's pen, which also gives each painted cell its margin of half a pen round its square.
constexpr int kPagePen = 6;
constexpr int kRatioFigures = 7;

std::uint8_t GreyLevel(double v, double max) {
  if (!(max > 0.0)) return 0;  // an unlit grid prints black rather than dividing by zero
  return static_cast<std::uint8_t>(
      std::clamp(RoundHalfEven(std::min(v * 255.0 / max, 255.0)), 0, 255));
}

// One byte per cell: its band, or its grey level.
class Raster {
 public:
  static Result<Raster> Allocate(RasterSize size, std::size_t byteLimit) {
    const std::size_t bytes = static_cast<std::size_t>(size.Columns) * size.Rows;
    if (bytes > byteLimit) return Message::Error(std::string(kInsufficientMemory));
    try {
      return Raster(size, std::vector<std::uint8_t>(bytes));
    } catch (const std::bad_alloc&) {
      return Message::Error(std::string(kInsufficientMemory));
    }
  }
  std::uint8_t* Row(int v) { return bytes_.data() + static_cast<std::size_t>(v) * size_.Columns; }
  const std::uint8_t* Row(int v) const {
    return bytes_.data() + static_cast<std::size_t>(v) * size_.Columns;
  }

 private:
  Raster(RasterSize size, std::vector<std::uint8_t> bytes)
      : size_(size), bytes_(std::move(bytes)) {}
  RasterSize size_;
  std::vector<std::uint8_t> bytes_;
};

struct Layout {
  const PrintBox& box;
  RasterSize size;
  bool grey;
  bool paintAll;  // shading and grey scale paint every cell, lines only the contours
};

Rgb CellColour(const Layout& l, std::uint8_t value) {
  return l.grey ? Rgb::Grey(value) : kBandColours[value];
}

void FillCells(Canvas& canvas, const GridView& grid, const ContourLevels& levels, Raster& raster,
               const Layout& l, ProgressSink* progress) {
  const PrintBox& box = l.box;
  const int nc = l.size.Columns;
  const int nr = l.size.Rows;
  for (int v = 0; v < nr; ++v) {
    std::uint8_t* row = raster.Row(v);
    const double fy = static_cast<double>(v) * kRasterCell / box.Height;
    for (int u = 0; u < nc; ++u) {
      const double value =
          FractionValue(grid, static_cast<double>(u) * kRasterCell / box.Width, fy);
      row[u] =
          l.grey ? GreyLevel(value, levels.Max()) : static_cast<std::uint8_t>(levels.Band(value));
    }
    ReportDrawing(progress, RoundHalfEven(v * 225.0 / box.Height));
  }

  // A cell is its 5 x 5 square outlined with the page's 6-dot pen in its own colour, so it covers
  // three dots more on every side and painted neighbours merge. Cells are painted row by row, left
  // to right, each over the margins of those before it. Runs of one colour are filled in one go:
  // the dots come out as painting cell by cell would leave them.
  const int margin = kPagePen / 2;
  const int lastU = nc - 2;
  const int lastV = nr - 2;
  canvas.SetPen({colours::kBlack, kPagePen, PenMode::Copy});
  for (int v = 1; v <= lastV; ++v) {
    const std::uint8_t* above = raster.Row(v - 1);
    const std::uint8_t* row = raster.Row(v);
    const std::uint8_t* below = raster.Row(v + 1);
    const int top = box.Top + kRasterCell * v - margin;
    // Where every cell is painted, the next row covers all of this one but its first five dots.
    const int bottom = l.paintAll && v < lastV ? top + kRasterCell : top + kRasterCell + 2 * margin;
    int u = 1;
    while (u <= lastU) {
      const std::uint8_t value = row[u];
      const auto painted = [&](int k) {
        return l.paintAll || row[k] < above[k - 1] || row[k] < above[k + 1] ||
               row[k] < below[k - 1] || row[k] < below[k + 1];
      };
      if (!painted(u)) {
        ++u;
        continue;
      }
      int end = u;
      while (end + 1 <= lastU && row[end + 1] == value && painted(end + 1)) ++end;
      const int left = box.Left + kRasterCell * u - margin;
      const int right = l.paintAll && end < lastU
                            ? box.Left + kRasterCell * (end + 1) - margin
                            : box.Left + kRasterCell * end + kRasterCell + margin;
      canvas.SetBrush({CellColour(l, value), BrushStyle::Solid});
      canvas.FillRect(left, top, right, bottom);
      u = end + 1;
    }
    ReportDrawing(progress, RoundHalfEven(45.0 + v * 225.0 / box.Height));
  }
}

LabelPositions ScanLabels(const GridView& grid, const ContourLevels& levels, const Layout& l,
                          const PointMask& area, ProgressSink* progress) {
  LabelPositions positions;
  const PrintBox& box = l.box;
  const int nc = l.size.Columns;
  const int nr = l.size.Rows;
  if (nc < 2 || nr < 2) return positions;
  const double dx = 1.0 / (nc - 1);
  const double dy = 1.0 / (nr - 1);
  const int a = std::min(box.Width, box.Height) / 5 - 6;
  struct Fraction {
    double fx;
    double fy;
  };
  int scanned = 0;
  const auto scan = [&](auto at, int last) {
    constexpr int kFirst = 5;
    Fraction f = at(kFirst);
    double previous = FractionValue(grid, f.fx, f.fy);
    bool previousOn = OnArea(area, grid.nx, grid.ny, f.fx, f.fy);
    for (int k = kFirst; k <= last; ++k) {
      f = at(k);
      const double current = FractionValue(grid, f.fx, f.fy);
      // A step onto or off the area (a cross road's unlit corners) is no contour of its light.
      const bool on = OnArea(area, grid.nx, grid.ny, f.fx, f.fy);
      if (on && previousOn)
        RecordLevelCrossing(previous, current, RoundHalfEven(f.fx * box.Width),
                            RoundHalfEven(f.fy * box.Height), levels, positions);
      previous = current;
      previousOn = on;
    }
    ReportDrawing(progress, 91 + scanned++ * 4 / 5);
  };
  scan([&](int k) { return Fraction{1.0 - k * dx, 1.0 - k * dy}; }, a);
  scan([&](int k) { return Fraction{k * dx, 1.0 - k * dy}; }, a);
  scan([&](int k) { return Fraction{1.0 - k * dx, k * dy}; }, a);
  scan([&](int k) { return Fraction{k * dx, k * dy}; }, a);
  scan([&](int k) { return Fraction{k * dx, 0.5}; }, nc - 6);
  scan([&](int k) { return Fraction{0.5, k * dy}; }, nr - 6);
  return positions;
}

void DrawScales(Canvas& canvas, const GridView& grid, const PrintBox& box, int fh,
                LabelPlacement& p) {
  canvas.SetFont(ArialFont(fh, true, colours::kBlack));
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  canvas.SetPen({colours::kBlue, kPagePen, PenMode::Copy});
  const int half = kPagePen / 2;
  const int right = box.Left + box.Width;
  const int bottom = box.Top + box.Height;
  for (int i = 0; i <= 4; ++i) {
    const int x = box.Left + RoundHalfEven(box.Width * 0.25 * i);
    canvas.MoveTo(x + half, bottom + half);
    canvas.LineTo(x + half, bottom + fh / 2);
    const std::string xText = FormatThreeFiguresShort(grid.lx * 0.25 * i);
    p.Write(canvas, x - canvas.TextWidth(xText) / 2, bottom + fh / 2, xText);

    const int y = box.Top + RoundHalfEven(box.Height * 0.25 * i);
    canvas.MoveTo(right + half, y + half);
    canvas.LineTo(right + (fh * 2) / 5, y + half);
    // The last one meets the bottom scale's last at the corner: it moves up rather than cover it.
    p.WriteMoving(canvas, right + fh / 2, y - fh / 2, {0, -std::max(1, fh / 12)}, 6,
                  FormatThreeFiguresShort(grid.ly * 0.25 * i));
  }

  const int titleX = right + fh / 4;
  if (box.Width > 2 * box.Height) {
    p.Write(canvas, titleX, box.Top - 3 * fh, "Distance");
    p.Write(canvas, titleX, box.Top - 2 * fh, "(m)");
  } else {
    const int eighth = RoundHalfEven(0.125 * box.Height);
    p.Write(canvas, titleX, box.Top + eighth - fh, "Distance");
    p.Write(canvas, titleX, box.Top + eighth, "(m)");
  }
  const std::string axis = "Distance (m)";
  p.Write(canvas, right - canvas.TextWidth(axis), bottom + (fh * 3) / 2, axis);
}

// Two rows of three entries under the box, then the statistics centred under them.
void DrawLegendAndStatistics(Canvas& canvas, const ContourLevels& levels,
                             const GridStatistics& stats, const IsoLuxPageSettings& s,
                             int boxBottom, const std::string& quantity,
                             const std::optional<SurfaceIlluminances>& surfaces,
                             LabelPlacement& p) {
  const int pw = canvas.Width();
  const int fl = canvas.Height() / 60;
  canvas.SetFont(ArialFont(fl, true, colours::kBlack));
  canvas.SetPen({colours::kBlack, kPagePen, PenMode::Copy});
  const std::string prefix = s.IsoLShade ? "> " : "";
  int x = pw / 10;
  int y = boxBottom + 3 * fl;
  const bool fractions = s.Levels.Mode == IsoLuxLevelMode::Fractions;
  for (int k = 0, entry = 0; k < kContourLevelCount; ++k) {
    if (!LegendShowsLevel(levels, k)) continue;
    const double fraction = levels.Fraction(k);
    const Rgb swatch = s.IsoLGrey ? Rgb::Grey(static_cast<std::uint8_t>(
                                        std::clamp(RoundHalfEven(255 * fraction), 0, 255)))
                                  : kBandColours[static_cast<std::size_t>(k)];
    canvas.SetBrush({swatch, BrushStyle::Solid});
    canvas.Rectangle(x, y, x + (fl * 3) / 2, y + (fl * 3) / 2);
    p.Reserve({x, y, x + (fl * 3) / 2, y + (fl * 3) / 2});
    canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
    p.Write(canvas, x + 2 * fl, y + fl / 2,
            prefix + LevelText(levels, k) + " lx" +
                (fractions ? "  (" + std::to_string(90 - 10 * k) + "% Max)" : ""));
    if (entry++ == 2) {
      x = pw / 10;
      y += 2 * fl;
    } else {
      x += (pw * 3) / 10;
    }
  }

  const auto centred = [&](int at, const std::string& text) {
    p.Write(canvas, (pw - canvas.TextWidth(text)) / 2, at, text);
  };
  y += 2 * fl;
  centred(y, quantity + ":   Max = " + FormatThreeFigures(stats.Max) + " lx      " +
                 "Min = " + FormatThreeFigures(stats.Min) + " lx      " +
                 "Ave = " + FormatThreeFigures(stats.Average) + " lx");
  if (stats.Min != 0.0f) {
    const double min = stats.Min;
    centred(y + fl, "Max / Min = " + FormatRatio(stats.Max / min, kRatioFigures) + "      " +
                        "Ave / Min = " + FormatRatio(stats.Average / min, kRatioFigures));
  } else {
    centred(y + fl, "Max / Min = Undefinable      Ave / Min = Undefinable");
  }
  if (surfaces) centred(y + 2 * fl, SurfaceAveragesText(*surfaces));
}

void DrawFrame(Canvas& canvas, const PrintBox& box) {
  canvas.SetPen({colours::kBlack, kPagePen, PenMode::Copy});
  const int left = box.Left + kPagePen / 2;
  const int top = box.Top + kPagePen / 2;
  const int right = box.Left + box.Width + kPagePen / 2;
  const int bottom = box.Top + box.Height + kPagePen / 2;
  const Point outline[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  canvas.Polyline(outline);
}

}  // namespace

IsoLuxPageSettings IsoLuxPageSettingsOf(const ProjectModel& model, CalcKind kind) {
  IsoLuxPageSettings s;
  s.IsoLShade = model.IsoLShade;
  s.IsoLGrey = model.IsoLGrey;
  s.Levels = model.IsoLuxLevels;
  s.IsoLShowLum = model.IsoLShowLum;
  s.IsoLDrawSports = model.IsoLDrawSports;
  s.DrawSportsDims = model.DrawSportsDims;
  s.SportsCalcCBA = model.SportsCalcCBA;
  s.IsoLLumType = model.IsoLLumType;
  s.Flags = PageFlagsOf(kind);
  if (const std::optional<SportsType> sport = Info(kind).sport) {
    s.Sport = *sport;
    s.Courts = CourtCount(model, *sport);
  }
  s.Arrangement = model.RoadWay.Arrangement;
  s.RoadLength = model.RoadWay.RoadLength;
  return s;
}

PrintBox FitPrintBox(PrintBox box, double lx, double ly) {
  if (box.Width <= 0 || box.Height <= 0 || !(lx > 0.0) || !(ly > 0.0)) return box;
  if (lx / box.Width >= ly / box.Height) {
    const int height = RoundHalfEven(box.Width * ly / lx);
    box.Top += (box.Bottom - box.Top - height) / 2;
    box.Height = height;
  } else {
    const int width = RoundHalfEven(box.Height * lx / ly);
    box.Left += box.Width / 2 - width / 2;
    box.Width = width;
  }
  return box;
}

RasterSize IsoLuxRasterSize(const PrintBox& fitted) {
  return {std::max(fitted.Width / kRasterCell, 0), std::max(fitted.Height / kRasterCell, 0)};
}

Status PrintIsoLux(Canvas& canvas, const CalculationResult& result, PrintBox box,
                   const IsoLuxPageSettings& settings, ProgressSink* progress) {
  const auto grid = DrawableGrid(result);
  if (!grid || box.Width <= 0 || box.Height <= 0) return Status::Ok();
  const int right = box.Right;  // the luminaires' limit keeps the page's edge, not the fit's
  const PrintBox pageBox = box;
  box = FitPrintBox(box, grid->lx, grid->ly);
  const RasterSize size = IsoLuxRasterSize(box);
  const ContourLevels levels =
      ContourLevelsOf(settings.Levels, result.Statistics.Max, result.Statistics.Min);
  const bool grey = settings.IsoLGrey;
  const Layout layout{box, size, grey, settings.IsoLShade || grey};

  LabelPositions positions;
  {
    Result<Raster> raster = Raster::Allocate(size, settings.RasterByteLimit);
    if (!raster) return Status::Fail(raster.message());
    if (size.Columns >= 3 && size.Rows >= 3)
      FillCells(canvas, *grid, levels, raster.value(), layout, progress);
  }
  canvas.SetBrush({colours::kBlack, BrushStyle::Solid});
  canvas.SetPen({colours::kBlack, kPagePen, PenMode::Copy});
  ReportDrawing(progress, 90);
  positions = ScanLabels(*grid, levels, layout, result.AreaPoints, progress);

  LabelPlacement placement(DiagramTextBounds(canvas, pageBox));
  const bool crossRoad =
      settings.Flags.PageIsRoadway && settings.Arrangement == RoadwayArrangement::CrossRoad;
  if (crossRoad) {
    DrawCrossRoadCorners(canvas, box, grid->lx, grid->ly, settings.RoadLength);
    for (const FractionRect& part : OffAreaParts(result.AreaPoints, grid->nx, grid->ny))
      placement.Reserve({box.Left + RoundHalfEven(part.left * box.Width),
                         box.Top + RoundHalfEven(part.top * box.Height),
                         box.Left + RoundHalfEven(part.right * box.Width),
                         box.Top + RoundHalfEven(part.bottom * box.Height)});
  }
  const int fh = canvas.Height() / 80;
  DrawScales(canvas, *grid, box, fh, placement);
  DrawLegendAndStatistics(canvas, levels, result.Statistics, settings, box.Bottom,
                          QuantityWord(result.Quantity), result.Surfaces, placement);
  // Last, so that a contour label gives way to every other text; inside the plot, clear of its
  // frame.
  if (!grey) {
    const int lh = RoundHalfEven(0.0125 * canvas.Height());
    canvas.SetFont(ArialFont(lh, true, colours::kBlack));
    WriteContourLabels(
        canvas, placement, levels, positions,
        {{box.Left, box.Top},
         {box.Left + kPagePen, box.Top + kPagePen, box.Left + box.Width, box.Top + box.Height},
         lh,
         settings.IsoLShade});
  }
  if (!settings.IsoLShade || grey) DrawFrame(canvas, box);
  ReportDrawing(progress, 99);

  if (settings.IsoLShowLum && settings.Flags.PageShowsLuminaires)
    DrawLuminairePositions(canvas, result.Placements, box, right, grid->lx, grid->ly,
                           settings.Flags.PageIsRoadway, settings.IsoLLumType,
                           settings.IsoLShade && !grey);
  if (settings.IsoLDrawSports && settings.Flags.PageShowsSports)
    DrawSportsMarkings(canvas, box, grid->lx, grid->ly, settings);
  if (crossRoad) DrawCrossRoadKerbs(canvas, box, grid->lx, grid->ly, settings.RoadLength);
  return Status::Ok();
}

}  // namespace veltaro

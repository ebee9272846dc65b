#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/CalculationResult.h"
#include "engine/core/CodedValues.h"
#include "engine/core/IsoLuxLevelChoice.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/Canvas.h"
#include "engine/printing/PrintBox.h"
#include "engine/printing/ReportPages.h"

namespace veltaro {

inline constexpr std::string_view kInsufficientMemory = "Insufficient Memory";

// The printed iso-lux diagram divides its box into cells of this many dots each way.
inline constexpr int kRasterCell = 5;

// A raster bigger than this is refused as if memory had run out: far beyond any page (an A4 page
// at 1200 dpi needs about 6 MB), so only a broken page size reaches it.
inline constexpr std::size_t kRasterByteLimit = std::size_t{512} << 20;

// What the printed iso-lux diagram takes from the project and the page besides the result.
struct IsoLuxPageSettings {
  bool IsoLShade = false;
  bool IsoLGrey = false;
  IsoLuxLevelChoice Levels;
  bool IsoLShowLum = true;
  bool IsoLDrawSports = true;
  bool DrawSportsDims = false;
  bool SportsCalcCBA = false;
  LuminaireMarker IsoLLumType = LuminaireMarker::HorizontalRectangles;
  PageFlags Flags;
  // The sport of a sports page and its number of courts.
  SportsType Sport = SportsType::Tennis;
  int Courts = 1;
  // The roadway of a roadway page: a cross road gets its kerbs drawn.
  RoadwayArrangement Arrangement = RoadwayArrangement::SingleSide;
  float RoadLength = 0.0f;
  std::size_t RasterByteLimit = kRasterByteLimit;
};

IsoLuxPageSettings IsoLuxPageSettingsOf(const ProjectModel& model, CalcKind kind);

// The box narrowed to the area's proportions: the height shrinks and the diagram is centred
// vertically, or the width shrinks and it is centred horizontally. Right and Bottom stay.
PrintBox FitPrintBox(PrintBox box, double lx, double ly);

// The raster of the fitted box: one cell per 5 x 5 dots, as many as the box holds.
struct RasterSize {
  int Columns = 0;
  int Rows = 0;
};
RasterSize IsoLuxRasterSize(const PrintBox& fitted);

// Draws the printed iso-lux diagram of the result into `box` (set by the page), on a page of the
// canvas's size in dots: the banded raster, the label scans and contour labels, scales, axis
// titles, legend, statistics, frame and the overlays the settings and page ask for. Refused with
// "Insufficient Memory" when the raster cannot be had; nothing is drawn then.
Status PrintIsoLux(Canvas& canvas, const CalculationResult& result, PrintBox box,
                   const IsoLuxPageSettings& settings, ProgressSink* progress = nullptr);

}  // namespace veltaro

#include "engine/diagrams/LuminaireDataSheet.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/DecimalText.h"
#include "engine/diagrams/ConeDiagram.h"
#include "engine/diagrams/DataSheetText.h"
#include "engine/diagrams/LinearIntensityPlot.h"
#include "engine/diagrams/PolarDiagram.h"
#include "engine/diagrams/UgrTableDrawing.h"
#include "engine/photometry/BeamCone.h"
#include "engine/photometry/BugThresholds.h"
#include "engine/photometry/LuminaireFigures.h"
#include "engine/photometry/LuminaireIdentity.h"

namespace veltaro {

namespace {

std::string BaseName(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Label and value lines from (x, y) down; returns the y below the last.
int Lines(Canvas& canvas, int x, int y, int labelWidth, int lineHeight,
          const std::vector<std::pair<std::string, std::string>>& lines) {
  for (const auto& [label, value] : lines) {
    canvas.TextOut(x, y, label);
    canvas.TextOut(x + labelWidth, y, value);
    y += lineHeight;
  }
  return y;
}

// The maker and the luminaire: an IES file's [MANUFAC] and [LUMINAIRE] keywords, a EULUMDAT
// file's company and luminaire name.
std::string Luminaire(const SlotPhotometry& slot) {
  const LuminaireIdentity id = LuminaireIdentityOf(slot);
  const std::string_view separator = id.Manufacturer.empty() || id.Name.empty() ? "" : ", ";
  return id.Manufacturer + std::string(separator) + id.Name;
}

}  // namespace

DataSheetOptions DataSheetOptionsOf(const SlotPhotometry& slot) {
  DataSheetOptions options;
  if (Result<BugThresholds> thresholds = LoadBugThresholds(); thresholds)
    options.bug =
        RateBug(ComputeBugZones(slot), thresholds.value(), IsQuadrilateralSymmetric(slot));
  else
    options.bugProblem = thresholds.message().FullText();
  if (Result<UgrTable> table = UgrTableOf(slot); table)
    options.ugrTable = std::move(table.value());
  else
    options.ugrProblem = table.message().FullText();
  return options;
}

std::vector<IntensityPlane> ShownPlanes(const SlotPhotometry& slot,
                                        const DataSheetOptions& options) {
  std::vector<IntensityPlane> planes = DataSheetPlanes(slot);
  std::erase_if(planes, [&](const IntensityPlane& p) {
    return std::find(options.hiddenPlanes.begin(), options.hiddenPlanes.end(), p.name) !=
           options.hiddenPlanes.end();
  });
  return planes;
}

void DrawLuminaireDataSheet(Canvas& canvas, const SlotPhotometry& slot,
                            const DataSheetOptions& options) {
  const int w = canvas.Width();
  const int h = canvas.Height();
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetPen({colours::kWhite, 1});
  canvas.FillRect(0, 0, w, h);
  canvas.SetTextBackground(TextBackground::Transparent);
  const int margin = std::max(8, w / 40);
  const int title = std::max(12, h / 45);
  const int text = std::max(9, std::min(title * 3 / 4, w / 70));

  canvas.SetFont(ArialFont(title, true));
  canvas.TextOut(margin, margin, BaseName(slot.FileName));
  canvas.SetFont(ArialFont(text));
  const std::string description = Luminaire(slot);
  canvas.TextOut(margin, margin + title + 4, description);

  const int top = margin + title + text + 12;
  const int mid = w / 2;
  // The UGR table takes the room the diagrams leave below the figures.
  const int diagramsBottom = top + (h - top) * (options.ugrTable ? 8 : 11) / 20;
  const std::vector<IntensityPlane> planes = ShownPlanes(slot, options);
  const int labels = SheetLabelFont(w);
  DrawPolarDiagram(canvas, margin, top, mid - margin / 2, diagramsBottom, planes, labels);
  const int linearBottom = top + (diagramsBottom - top) / 2;
  DrawLinearIntensityPlot(canvas, mid + margin / 2, top, w - margin, linearBottom, planes, labels);
  const bool typeB = slot.IsTypeB;
  DrawConeDiagram(canvas, mid + margin / 2, linearBottom + text, w - margin, diagramsBottom,
                  ComputeBeamCone(slot), typeB ? "V" : "C0-C180", typeB ? "H" : "C90-C270", labels);

  canvas.SetFont(ArialFont(text));
  canvas.SetTextBackground(TextBackground::Transparent);
  const int lineHeight = text + text / 3;
  const LuminaireFigures figures = ComputeLuminaireFigures(slot);
  int y = diagramsBottom + text;
  const int labelWidth = canvas.TextWidth("Beam / field C90-C270  ");
  y = Lines(canvas, margin, y, labelWidth, lineHeight, DataSheetFigureLines(figures));
  if (!options.mountedUplight.empty()) {
    std::string ratios;
    for (const DataSheetOptions::MountedUplight& m : options.mountedUplight) {
      if (!ratios.empty()) ratios += ", ";
      ratios += FormatPlainNumber(100.0 * m.ratio, 1) + " % at tilt " +
                FormatPlainNumber(m.tilt, 1) + "\xC2\xB0";
    }
    y = Lines(canvas, margin, y, labelWidth, lineHeight, {{"Uplight as mounted", ratios}});
  }
  if (options.bug) {
    y += lineHeight / 2;
    y = Lines(canvas, margin, y, labelWidth, lineHeight,
              DataSheetBugLines(*options.bug, ComputeBugZones(slot)));
  } else if (!options.bugProblem.empty()) {
    canvas.TextOut(margin, y + lineHeight / 2, "BUG rating: " + options.bugProblem);
    y += lineHeight;
  }
  if (!options.ugrProblem.empty()) {
    canvas.TextOut(margin, y + lineHeight / 2, "UGR: " + options.ugrProblem);
    y += lineHeight;
  }
  int zy = diagramsBottom + text;
  canvas.SetFont(ArialFont(text, true));
  canvas.TextOut(mid + margin / 2, zy, "Zonal lumens");
  canvas.SetFont(ArialFont(text));
  zy += lineHeight;
  zy = Lines(canvas, mid + margin / 2, zy, canvas.TextWidth("100-110\xC2\xB0  "), lineHeight,
             DataSheetZoneLines(figures));
  if (!options.ugrTable) return;
  const int tableTop = std::max(y, zy) + lineHeight / 2;
  const std::optional<int> font =
      UgrTableFont(canvas, *options.ugrTable, w - 2 * margin, h - margin - tableTop, text);
  if (font) {
    DrawUgrTable(canvas, *options.ugrTable, margin, tableTop, *font);
  } else if (tableTop + lineHeight <= h) {
    // Too little room for the rooms and reflectances: the room most catalogues quote.
    canvas.SetFont(ArialFont(text));
    canvas.TextOut(margin, tableTop, "UGR: " + UgrTableHeadline(*options.ugrTable));
  }
}

}  // namespace veltaro

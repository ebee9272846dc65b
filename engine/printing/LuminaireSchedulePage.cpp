#include "engine/printing/LuminaireSchedulePage.h"

#include "engine/core/TextRoutines.h"
#include "engine/printing/PageTable.h"
#include "engine/printing/SummaryPage.h"

namespace veltaro {

namespace {

std::string OrNotGiven(const std::string& text) {
  return text.empty() ? std::string(kNotGiven) : text;
}

}  // namespace

std::vector<std::string> ScheduleCells(const ScheduleEntry& entry) {
  const LuminaireIdentity& id = entry.Identity;
  std::string heights = FixedText(entry.LowestMounting, 2);
  if (entry.HighestMounting != entry.LowestMounting)
    heights += " - " + FixedText(entry.HighestMounting, 2);
  return {std::to_string(entry.Type),
          entry.File,
          OrNotGiven(id.Manufacturer),
          OrNotGiven(id.CatalogueNumber),
          std::to_string(entry.Count),
          id.LampLumens ? FixedText(*id.LampLumens, 0) : "absolute",
          id.LightOutputRatio ? FixedText(*id.LightOutputRatio, 2) : "-",
          id.Watts ? FixedText(*id.Watts, 1) : std::string(kNotGiven),
          heights};
}

void DrawLuminaireSchedulePage(Canvas& canvas, const ReportHeader& header, bool drawBorder,
                               const std::vector<ScheduleEntry>& entries) {
  const int top = DrawPageTop(canvas, header, drawBorder, kScheduleTitle);
  const PageContentBox box = ContentBoxOf(canvas, top);
  std::vector<TableRow> rows;
  std::string calculation;
  for (const ScheduleEntry& entry : entries) {
    if (rows.empty() || entry.Calculation != calculation) {
      calculation = entry.Calculation;
      rows.push_back(TableRow::Heading(calculation));
    }
    rows.push_back({ScheduleCells(entry)});
  }
  const int fh = FittingFontHeight(canvas.Height() / 90, static_cast<int>(rows.size()) + 2,
                                   box.bottom - box.top);
  canvas.SetFont(ArialFont(fh, false, colours::kBlack));
  canvas.SetTextBackground(TextBackground::Transparent);
  if (rows.empty()) {
    canvas.TextOut(box.left, box.top, "No luminaires.");
    return;
  }
  DrawPageTable(canvas, {box.left, box.right, box.top, RowPitch(fh)},
                {{"Type"},
                 {"File"},
                 {"Manufacturer"},
                 {"Catalogue No."},
                 {"Count", true},
                 {"Lamp lm", true},
                 {"LOR", true},
                 {"Watts", true},
                 {"Mounting (m)", true}},
                rows);
}

}  // namespace veltaro

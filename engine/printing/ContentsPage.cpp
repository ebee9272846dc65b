#include "engine/printing/ContentsPage.h"

#include "engine/printing/PageTable.h"

namespace veltaro {

void DrawContentsPage(Canvas& canvas, const ReportHeader& header, bool drawBorder,
                      const std::vector<ContentsEntry>& entries) {
  const int top = DrawPageTop(canvas, header, drawBorder, kContentsTitle);
  const PageContentBox box = ContentBoxOf(canvas, top);
  const int fh = FittingFontHeight(canvas.Height() / 70, static_cast<int>(entries.size()) + 1,
                                   box.bottom - box.top);
  canvas.SetFont(ArialFont(fh, false, colours::kBlack));
  std::vector<TableRow> rows;
  for (const ContentsEntry& entry : entries)
    rows.push_back({{entry.Title, std::to_string(entry.Page)}});
  DrawPageTable(canvas, {box.left, box.right, box.top, RowPitch(fh)},
                {{"Page title", false}, {"Page", true}}, rows);
}

}  // namespace veltaro

#include "engine/printing/CoverPage.h"

#include <algorithm>
#include <utility>

#include "engine/printing/PageFrame.h"
#include "engine/printing/PageTable.h"

namespace veltaro {

void DrawCoverPage(Canvas& canvas, const CoverContent& content, bool drawBorder) {
  DrawPageFrame(canvas, drawBorder);
  const int ph = canvas.Height();
  const PageContentBox box = ContentBoxOf(canvas, ph / 5);
  const int width = box.right - box.left;
  canvas.SetTextBackground(TextBackground::Transparent);

  canvas.SetFont(ArialFont(ph / 25, true, colours::kBlue));
  int y = box.top;
  // A name of more than three lines ends the third with "...": the lines below need the room.
  constexpr size_t kNameLines = 3;
  std::vector<std::string> name = WrappedLines(canvas, content.Name, width);
  if (name.size() > kNameLines) {
    std::string rest = name[kNameLines - 1];
    for (size_t i = kNameLines; i < name.size(); ++i) rest += " " + name[i];
    name.resize(kNameLines);
    name.back() = FittedText(canvas, rest, width);
  }
  for (const std::string& line : name) {
    canvas.TextOut(box.left + (width - canvas.TextWidth(line)) / 2, y, line);
    y += RowPitch(ph / 25);
  }
  y += ph / 20;

  std::vector<std::pair<std::string, std::string>> lines;
  if (!content.Name.empty()) lines.emplace_back("Project:", content.Name);
  if (!content.Model.empty()) lines.emplace_back("Model:", content.Model);
  for (size_t i = 0; i < content.Misc.size(); ++i)
    lines.emplace_back(i == 0 ? "Description:" : "", content.Misc[i]);
  if (!content.Designer.empty()) lines.emplace_back("Designer:", content.Designer);
  lines.emplace_back("Date:", content.Date);

  const int fh = FittingFontHeight(ph / 50, static_cast<int>(lines.size()), box.bottom - y);
  canvas.SetFont(ArialFont(fh, true, colours::kBlack));
  const int valueX = box.left + canvas.TextWidth("Description:  ");
  for (const auto& [label, value] : lines) {
    canvas.SetFont(ArialFont(fh, true, colours::kBlack));
    if (!label.empty()) canvas.TextOut(box.left, y, label);
    canvas.SetFont(ArialFont(fh, false, colours::kBlack));
    const std::string shown = FittedText(canvas, value, box.right - valueX);
    if (!shown.empty()) canvas.TextOut(valueX, y, shown);
    y += RowPitch(fh);
  }
}

}  // namespace veltaro

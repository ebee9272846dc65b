#include "engine/printing/PageTable.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace veltaro {

namespace {
constexpr std::string_view kEllipsis = "...";

// The column widths: each its widest text and a gap, the widest ones narrowed until the table
// fits.
std::vector<int> ColumnWidths(const Canvas& canvas, int available,
                              const std::vector<TableColumn>& columns,
                              const std::vector<TableRow>& rows, int gap) {
  std::vector<int> widths(columns.size(), 0);
  for (size_t c = 0; c < columns.size(); ++c)
    widths[c] = canvas.TextWidth(columns[c].Heading) + gap;
  for (const TableRow& row : rows) {
    if (row.SpansTable) continue;
    for (size_t c = 0; c < columns.size() && c < row.Cells.size(); ++c)
      widths[c] = std::max(widths[c], canvas.TextWidth(row.Cells[c]) + gap);
  }
  int total = std::accumulate(widths.begin(), widths.end(), 0);
  // Narrowing the widest column to the next one's width, until the table fits or all are even.
  while (total > available && !widths.empty()) {
    const auto widest = std::max_element(widths.begin(), widths.end());
    int next = 0;
    for (int w : widths)
      if (w < *widest) next = std::max(next, w);
    const int cut = std::min(*widest - std::max(next, gap * 2), total - available);
    if (cut <= 0) {
      // Every column is as narrow as it may be: share what there is.
      const int each = std::max(gap, available / static_cast<int>(widths.size()));
      std::fill(widths.begin(), widths.end(), each);
      break;
    }
    *widest -= cut;
    total -= cut;
  }
  return widths;
}

}  // namespace

std::string FittedText(const Canvas& canvas, std::string_view text, int width) {
  if (canvas.TextWidth(text) <= width) return std::string(text);
  std::string cut(text);
  while (!cut.empty()) {
    // Whole characters only: a cut inside a UTF-8 sequence would print garbage.
    unsigned char last = 0;
    do {
      last = static_cast<unsigned char>(cut.back());
      cut.pop_back();
    } while (!cut.empty() && (last & 0xC0) == 0x80);
    const std::string shown = cut + std::string(kEllipsis);
    if (canvas.TextWidth(shown) <= width) return shown;
  }
  return {};
}

int DrawPageTable(Canvas& canvas, const TableBox& box, const std::vector<TableColumn>& columns,
                  const std::vector<TableRow>& rows) {
  const Font plain = canvas.GetFont();
  Font bold = plain;
  bold.bold = true;
  const int gap = std::max(1, plain.pixelHeight * 2 / 3);
  canvas.SetTextBackground(TextBackground::Transparent);
  canvas.SetFont(bold);
  const std::vector<int> widths = ColumnWidths(canvas, box.right - box.left, columns, rows, gap);
  // Draws a row from y and returns how many lines it took.
  const auto drawRow = [&](const std::vector<std::string>& cells, int y) {
    int x = box.left;
    size_t lines = 1;
    for (size_t c = 0; c < columns.size() && c < cells.size(); ++c) {
      const int room = widths[c] - gap;
      const std::vector<std::string> texts = columns[c].Wraps
                                                 ? WrappedLines(canvas, cells[c], room)
                                                 : std::vector{FittedText(canvas, cells[c], room)};
      for (size_t k = 0; k < texts.size(); ++k) {
        const std::string& text = texts[k];
        const int at = columns[c].AlignRight ? x + room - canvas.TextWidth(text) : x;
        if (!text.empty()) canvas.TextOut(at, y + static_cast<int>(k) * box.pitch, text);
      }
      lines = std::max(lines, texts.size());
      x += widths[c];
    }
    return static_cast<int>(lines);
  };
  int y = box.top;
  std::vector<std::string> headings;
  for (const TableColumn& column : columns) headings.push_back(column.Heading);
  drawRow(headings, y);
  y += box.pitch;
  canvas.SetPen({colours::kBlack, std::max(1, plain.pixelHeight / 12), PenMode::Copy});
  const int tableRight = box.left + std::accumulate(widths.begin(), widths.end(), 0) - gap;
  canvas.MoveTo(box.left, y - (box.pitch - plain.pixelHeight) / 2);
  canvas.LineTo(tableRight, y - (box.pitch - plain.pixelHeight) / 2);
  for (const TableRow& row : rows) {
    if (row.SpansTable) {
      canvas.SetFont(bold);
      const std::string text =
          FittedText(canvas, row.Cells.empty() ? "" : row.Cells.front(), box.right - box.left);
      if (!text.empty()) canvas.TextOut(box.left, y, text);
    } else {
      canvas.SetFont(plain);
      y += (drawRow(row.Cells, y) - 1) * box.pitch;
    }
    y += box.pitch;
  }
  canvas.SetFont(plain);
  return y;
}

std::vector<std::string> WrappedLines(const Canvas& canvas, std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (canvas.TextWidth(joined) <= width) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line = FittedText(canvas, word, width);
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

int FittingFontHeight(int preferred, int lines, int height) {
  if (lines <= 0) return preferred;
  const int fits = static_cast<int>(height / (1.3 * lines));
  return std::clamp(fits, std::max(1, preferred / 10), preferred);
}

int RowPitch(int fontHeight) {
  return (fontHeight * 13 + 9) / 10;
}

std::string FixedText(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace veltaro

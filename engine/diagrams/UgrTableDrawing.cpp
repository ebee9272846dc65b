#include "engine/diagrams/UgrTableDrawing.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/DecimalText.h"

namespace veltaro {

namespace {

constexpr std::string_view kViewNote =
    "Crosswise: the line of sight in the C0-C180 plane, across the luminaire's length; endwise: "
    "along it.";
// The title, the two rows of heads, the rooms and the two notes.
constexpr int kLines = 3 + static_cast<int>(kUgrRooms.size()) + 2;

int LineHeight(int font) {
  return font + std::max(2, font / 4);
}

std::string Title(const UgrTable& table) {
  return "UGR table (tabular method), SHR " + FormatPlainNumber(table.shr, 2) +
         ", F0 = " + FormatPlainNumber(table.lampFlux, 0) + " lm";
}

// The columns at the canvas's current font: two of room sizes, then five values crosswise and
// five endwise, a wider gap between the groups.
struct Columns {
  int room = 0;   // width of a room size column
  int value = 0;  // width of a value column
  int gap = 0;    // between the crosswise and the endwise group
  int Width() const { return 2 * room + 10 * value + gap; }
  // The right edge of value column k (0..9) from the table's left.
  int ValueRight(int k) const { return 2 * room + (k + 1) * value + (k >= 5 ? gap : 0); }
};

Columns ColumnsAt(const Canvas& canvas) {
  Columns c;
  const int space = canvas.TextWidth("  ");
  c.room = canvas.TextWidth("12H") + space;
  int widest = canvas.TextWidth("00.0");
  for (std::string_view r : kUgrReflectances) widest = std::max(widest, canvas.TextWidth(r));
  c.value = widest + space;
  c.gap = space;
  return c;
}

int WidestLine(Canvas& canvas, const UgrTable& table, int font) {
  canvas.SetFont(ArialFont(font, true));
  int widest = canvas.TextWidth(Title(table));
  canvas.SetFont(ArialFont(font));
  widest = std::max({widest, ColumnsAt(canvas).Width(), canvas.TextWidth(kViewNote),
                     canvas.TextWidth(kUgrOtherFluxNote)});
  return widest;
}

}  // namespace

std::optional<int> UgrTableFont(Canvas& canvas, const UgrTable& table, int width, int height,
                                int largestFont) {
  const Font kept = canvas.GetFont();
  std::optional<int> found;
  for (int font = largestFont; font >= kUgrTableSmallestFont && !found; --font)
    if (kLines * LineHeight(font) <= height && WidestLine(canvas, table, font) <= width)
      found = font;
  canvas.SetFont(kept);
  return found;
}

int DrawUgrTable(Canvas& canvas, const UgrTable& table, int left, int top, int font) {
  const int line = LineHeight(font);
  int y = top;
  canvas.SetFont(ArialFont(font, true));
  canvas.TextOut(left, y, Title(table));
  y += line;
  canvas.SetFont(ArialFont(font));
  const Columns c = ColumnsAt(canvas);
  canvas.TextOut(left, y, "Room");
  canvas.TextOut(left + c.ValueRight(0) - c.value, y, "Viewed crosswise");
  canvas.TextOut(left + c.ValueRight(5) - c.value, y, "Viewed endwise");
  y += line;
  const auto right = [&](int columnRight, std::string_view text) {
    canvas.TextOut(left + columnRight - canvas.TextWidth(text), y, text);
  };
  right(c.room - canvas.TextWidth(" "), "X");
  right(2 * c.room - canvas.TextWidth(" "), "Y");
  for (int k = 0; k < 10; ++k) right(c.ValueRight(k), kUgrReflectances[static_cast<size_t>(k % 5)]);
  y += line;
  for (const UgrTableRoom& room : table.rooms) {
    right(c.room - canvas.TextWidth(" "), std::to_string(room.x) + "H");
    right(2 * c.room - canvas.TextWidth(" "), std::to_string(room.y) + "H");
    for (int k = 0; k < 5; ++k) {
      right(c.ValueRight(k), UgrValueText(room.crosswise[static_cast<size_t>(k)]));
      right(c.ValueRight(k + 5), UgrValueText(room.endwise[static_cast<size_t>(k)]));
    }
    y += line;
  }
  canvas.TextOut(left, y, kViewNote);
  y += line;
  canvas.TextOut(left, y, kUgrOtherFluxNote);
  return y + line;
}

}  // namespace veltaro

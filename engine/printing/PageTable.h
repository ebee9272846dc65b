#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/diagrams/Canvas.h"

namespace veltaro {

// A column of a printed table: its heading, whether its figures line up on the right, and
// whether a text too long for it goes on over more lines rather than being cut.
struct TableColumn {
  std::string Heading;
  bool AlignRight = false;
  bool Wraps = false;
};

// A line of a printed table: one text per column, or a heading across the whole width.
struct TableRow {
  std::vector<std::string> Cells;
  bool SpansTable = false;

  static TableRow Heading(std::string text) { return {{std::move(text)}, true}; }
};

// Where a table goes on its page: between `left` and `right`, from `top` down, one row every
// `pitch` dots in the canvas's current font.
struct TableBox {
  int left = 0;
  int right = 0;
  int top = 0;
  int pitch = 0;
};

// The text cut at its end, with "...", so that it is at most `width` wide in the current font;
// the whole text where it fits.
std::string FittedText(const Canvas& canvas, std::string_view text, int width);

// Draws the headings in bold and the rows under them in the current font, each column as wide as
// its widest text plus a gap where the box allows; where it does not, the widest columns give
// way and their texts are cut, or wrapped where the column wraps. Returns the y under the last
// row.
int DrawPageTable(Canvas& canvas, const TableBox& box, const std::vector<TableColumn>& columns,
                  const std::vector<TableRow>& rows);

// The font height, at most `preferred`, at which `lines` lines at a pitch of 1.3 font heights fit
// in `height` dots; never below a tenth of the preferred.
int FittingFontHeight(int preferred, int lines, int height);

// The row pitch of a font height: 1.3 of it.
int RowPitch(int fontHeight);

// The text broken at its blanks into lines at most `width` wide in the current font; a word
// wider than that is cut.
std::vector<std::string> WrappedLines(const Canvas& canvas, std::string_view text, int width);

// A value with a fixed number of decimals: "0.723".
std::string FixedText(double value, int decimals);

}  // namespace veltaro

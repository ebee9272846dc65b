#pragma once

#include <algorithm>

namespace veltaro {

// The labels of the data sheet's diagrams, pixels: 11 on a sheet up to 1240 pixels wide, and a
// constant part of the page on a wider one, so that a printed page at 1200 dots per inch shows
// them as large as the screen does.
inline constexpr int kSheetLabelFont = 11;
inline int SheetLabelFont(int sheetWidth) {
  return std::max(kSheetLabelFont, sheetWidth / 110);
}

}  // namespace veltaro

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/diagrams/Canvas.h"
#include "engine/printing/PageFrame.h"

namespace veltaro {

inline constexpr std::string_view kContentsTitle = "Contents";

// A page the contents list: its title and its number, as the page's footer prints it.
struct ContentsEntry {
  std::string Title;
  int Page = 0;
};

// The contents: every page that follows, its title on the left and its number on the right,
// in a font small enough for all of them to fit.
void DrawContentsPage(Canvas& canvas, const ReportHeader& header, bool drawBorder,
                      const std::vector<ContentsEntry>& entries);

}  // namespace veltaro

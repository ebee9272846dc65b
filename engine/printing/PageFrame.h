#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ApplicationTitle.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/LabelPlacement.h"
#include "engine/printing/PrintBox.h"

namespace veltaro {

// " Veltaro v2.06 VLT 2026 ": the footer, which sits in a gap of the frame's bottom edge.
std::string FooterText();

// The frame round the page and the footer in its bottom edge, on a page of the canvas's size in
// printer dots. Without a border only the footer and a single dot where the frame would start
// are printed. Leaves the font Arial, black, bold, 0.0125 of the page height.
void DrawPageFrame(Canvas& canvas, bool drawBorder);

// The inside of the frame's lines on a page of pw x ph dots: where the page's texts stand.
TextBox PageFrameInside(int pw, int ph);

// Where the texts of a diagram in `box` may stand: inside the frame, from the box's top down
// (the header and the title have the page above it).
TextBox DiagramTextBounds(const Canvas& canvas, const PrintBox& box);

// The project's description as the page header prints it.
struct ReportHeader {
  std::string Name;
  std::string Model;
  std::vector<std::string> Misc;
};

// The header lines ("Project Name:", "Project Model:", "Description:"), each only when it has
// something to say; returns the y one line below the last, where the title goes.
int DrawProjectHeader(Canvas& canvas, const ReportHeader& header);

// The page's title, bold and blue, centred at y; returns the y under it, where the diagram's box
// begins. Leaves the font black, bold, 1/80 of the page height.
int DrawPageTitle(Canvas& canvas, std::string_view title, int y);

// The frame, the project's header and the title of a page of the report; returns the y under
// the title, where the page's content begins.
int DrawPageTop(Canvas& canvas, const ReportHeader& header, bool drawBorder,
                std::string_view title);

// Where a page's content may go: inside the frame, clear of its pen, its header and footer.
struct PageContentBox {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};
PageContentBox ContentBoxOf(const Canvas& canvas, int top);

// The frame as DrawPageFrame draws it, the pen's middle: left, top, right and bottom.
PageContentBox FrameOf(const Canvas& canvas);

// "Page 3" in the gap of the frame's bottom edge at its right end, as the footer sits at its
// left, so that the contents page's numbers can be found on the pages.
void DrawPageNumber(Canvas& canvas, int number);
std::string PageNumberText(int number);

}  // namespace veltaro

#include "engine/printing/PrintableArea.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/printing/PageFrame.h"
#include "tests/support/RecordingCanvas.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;

constexpr PaperSize kA4{210.0, 297.0};
constexpr PaperSize kLetter{215.9, 279.4};
constexpr int kDpi = 300;

// The box the page's ink covers on its canvas: lines with half their pen's width on each side,
// texts with their width and height.
struct Ink {
  int left = 1 << 30;
  int top = 1 << 30;
  int right = -(1 << 30);
  int bottom = -(1 << 30);
  void Add(int l, int t, int r, int b) {
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  }
};

Ink InkOf(const RecordingCanvas& canvas) {
  Ink ink;
  for (const CanvasCall& call : canvas.Calls()) {
    if (call.kind == CanvasCall::Kind::LineTo) {
      const int half = (call.pen.width + 1) / 2;
      for (const Point& p : call.points) ink.Add(p.x - half, p.y - half, p.x + half, p.y + half);
    } else if (call.kind == CanvasCall::Kind::TextOut) {
      const Point p = call.points[0];
      const int width =
          RecordingCanvas::CharWidthOf(call.font) * static_cast<int>(call.text.size());
      ink.Add(p.x, p.y, p.x + width, p.y + call.font.pixelHeight);
    } else if (call.kind == CanvasCall::Kind::SetPixel) {
      ink.Add(call.points[0].x, call.points[0].y, call.points[0].x + 1, call.points[0].y + 1);
    }
  }
  return ink;
}

// A page as the report draws one: frame, footer, project header and title.
Ink DrawnPage(const PrintableArea& area) {
  RecordingCanvas canvas(area.Width, area.Height);
  DrawPageFrame(canvas, true);
  const int y = DrawProjectHeader(canvas, {"Car park", "Model 1", {"North side"}});
  DrawPageTitle(canvas, "Car Park - Iso-Lux Lines", y);
  return InkOf(canvas);
}

// 10 mm at 300 dpi is 118.11 dots: the first whole dot clear of it is the 119th.
constexpr double kMarginDots = 10.0 * kDpi / 25.4;

void ExpectInsideTheMargins(const PaperSize& paper, const PrintableArea& area, double left,
                            double top, double right, double bottom) {
  const Ink ink = DrawnPage(area);
  const double paperWidth = paper.Width * kDpi / 25.4;
  const double paperHeight = paper.Height * kDpi / 25.4;
  EXPECT_GE(ink.left, 0);
  EXPECT_GE(ink.top, 0);
  EXPECT_LE(ink.right, area.Width);
  EXPECT_LE(ink.bottom, area.Height);
  EXPECT_GE(area.Left + ink.left, left);
  EXPECT_GE(area.Top + ink.top, top);
  EXPECT_LE(area.Left + ink.right, paperWidth - right);
  EXPECT_LE(area.Top + ink.bottom, paperHeight - bottom);
}

TEST(ReportMargins, TenMillimetresUnlessThePrinterKeepsFurtherOff) {
  const PaperMargins pdf = ReportMargins();
  EXPECT_EQ(pdf.Left, 10.0);
  EXPECT_EQ(pdf.Top, 10.0);
  EXPECT_EQ(pdf.Right, 10.0);
  EXPECT_EQ(pdf.Bottom, 10.0);
  const PaperMargins printer = ReportMargins({4.2, 12.7, 3.0, 16.9});
  EXPECT_EQ(printer.Left, 10.0);
  EXPECT_EQ(printer.Top, 12.7);
  EXPECT_EQ(printer.Right, 10.0);
  EXPECT_EQ(printer.Bottom, 16.9);
}

// A4 at 300 dpi: the margins round to 118 dots; the right edge 200 mm = 2362.2 dots and the
// bottom 287 mm = 3389.8 dots round to 2362 and 3390.
TEST(PrintableAreaOf, A4InsideTenMillimetreMargins) {
  const PrintableArea area = PrintableAreaOf(kA4, ReportMargins(), kDpi);
  EXPECT_EQ(area.Left, 118);
  EXPECT_EQ(area.Top, 118);
  EXPECT_EQ(area.Width, 2362 - 118);
  EXPECT_EQ(area.Height, 3390 - 118);
}

// Letter at 300 dpi: 205.9 mm = 2431.9 dots, 269.4 mm = 3181.9 dots.
TEST(PrintableAreaOf, LetterInsideTenMillimetreMargins) {
  const PrintableArea area = PrintableAreaOf(kLetter, ReportMargins(), kDpi);
  EXPECT_EQ(area.Left, 118);
  EXPECT_EQ(area.Top, 118);
  EXPECT_EQ(area.Width, 2432 - 118);
  EXPECT_EQ(area.Height, 3182 - 118);
}

TEST(PageFrame, APdfPageKeepsTenMillimetresFromEveryEdgeOfA4AndLetter) {
  for (const PaperSize& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.Width);
    // Rounding may take the area's edge up to half a dot into the margin.
    const double clear = kMarginDots - 0.5;
    ExpectInsideTheMargins(paper, PrintableAreaOf(paper, ReportMargins(), kDpi), clear, clear,
                           clear, clear);
  }
}

TEST(PageFrame, APrinterPageStaysInsideThePrintersPrintableArea) {
  const PaperMargins printer{4.2, 12.7, 3.0, 16.9};
  for (const PaperSize& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.Width);
    const double dots = kDpi / 25.4;
    ExpectInsideTheMargins(paper, PrintableAreaOf(paper, ReportMargins(printer), kDpi),
                           10.0 * dots - 0.5, 12.7 * dots - 0.5, 10.0 * dots - 0.5,
                           16.9 * dots - 0.5);
  }
}

}  // namespace
}  // namespace veltaro

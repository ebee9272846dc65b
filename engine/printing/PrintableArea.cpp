#include "engine/printing/PrintableArea.h"

#include <algorithm>
#include <cmath>

namespace veltaro {

namespace {
constexpr double kMillimetresPerInch = 25.4;

int Dots(double millimetres, int dotsPerInch) {
  return static_cast<int>(std::lround(millimetres * dotsPerInch / kMillimetresPerInch));
}
}  // namespace

PaperMargins ReportMargins(const PaperMargins& printerMargins) {
  return {std::max(printerMargins.Left, kReportMarginMm),
          std::max(printerMargins.Top, kReportMarginMm),
          std::max(printerMargins.Right, kReportMarginMm),
          std::max(printerMargins.Bottom, kReportMarginMm)};
}

PrintableArea PrintableAreaOf(const PaperSize& paper, const PaperMargins& margins,
                              int dotsPerInch) {
  const int left = Dots(margins.Left, dotsPerInch);
  const int top = Dots(margins.Top, dotsPerInch);
  // Each edge rounds on its own, so that the area never reaches into a margin.
  const int right = Dots(paper.Width - margins.Right, dotsPerInch);
  const int bottom = Dots(paper.Height - margins.Bottom, dotsPerInch);
  return {left, top, right - left, bottom - top};
}

}  // namespace veltaro

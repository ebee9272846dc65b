#pragma once

namespace veltaro {

// A sheet of paper in millimetres.
struct PaperSize {
  double Width = 0;
  double Height = 0;
};

// How far a page's drawing keeps from each edge of its sheet, in millimetres.
struct PaperMargins {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};

// No report page comes nearer the sheet's edge than this: a printer's unprintable band is
// rarely wider, and a PDF printed later on any printer keeps its frame whole.
inline constexpr double kReportMarginMm = 10.0;

// The margins a report page keeps: the printer's own where it cannot print nearer the edge, or
// the user asked for more, else kReportMarginMm.
PaperMargins ReportMargins(const PaperMargins& printerMargins = {});

// The part of the sheet a page's canvas covers, in dots from the sheet's top left corner.
struct PrintableArea {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// The canvas of a page of `paper` drawn inside `margins` at `dotsPerInch`.
PrintableArea PrintableAreaOf(const PaperSize& paper, const PaperMargins& margins, int dotsPerInch);

}  // namespace veltaro

#pragma once

#include <string_view>

#include "engine/diagrams/DiagramKind.h"
#include "engine/printing/PrintBox.h"

namespace veltaro {

// How the page of one diagram differs from the others.
struct DiagramPageLayout {
  DiagramKind Kind;
  std::string_view TitleSuffix;
  std::string_view FirstLabel;   // progress while the job starts
  std::string_view SecondLabel;  // progress while the diagram is drawn
  bool ShowsGauge;
  double LeftFraction;  // of the page width
  double RightFraction;
  double BottomFraction;  // of the page height
};

const DiagramPageLayout& DiagramPageLayoutOf(DiagramKind kind);

inline constexpr std::string_view kSendingToPrintManager = "Sending to Print Manager";

// The diagram's box on a page of pw x ph dots, below the title that ends at `top`.
PrintBox DiagramPrintBox(DiagramKind kind, int pw, int ph, int top);

}  // namespace veltaro

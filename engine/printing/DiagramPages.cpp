#include "engine/printing/DiagramPages.h"

#include <array>

#include "engine/diagrams/PixelRounding.h"

namespace veltaro {

namespace {

constexpr std::array<DiagramPageLayout, 3> kLayouts{{
    {DiagramKind::LuxWeb, " - 3D Lux Web", "Initialising 3D Lux Web", "Plotting 3D Lux Web", true,
     0.1, 0.9, 0.85},
    {DiagramKind::IsoLux, " - Iso-Lux Diagram", "Initialising Iso-Lux", "Plotting Iso-Lux", true,
     0.05, 0.9, 0.72},
    {DiagramKind::Tabulation, " - Illuminance Tabulation", "Initialising Illuminance Tabulation",
     "Plotting Illuminance Tabulation", false, 0.05, 0.95, 0.85},
}};

}  // namespace

const DiagramPageLayout& DiagramPageLayoutOf(DiagramKind kind) {
  for (const DiagramPageLayout& layout : kLayouts)
    if (layout.Kind == kind) return layout;
  return kLayouts[1];
}

PrintBox DiagramPrintBox(DiagramKind kind, int pw, int ph, int top) {
  const DiagramPageLayout& layout = DiagramPageLayoutOf(kind);
  PrintBox box;
  box.Left = RoundHalfEven(layout.LeftFraction * pw);
  box.Right = RoundHalfEven(layout.RightFraction * pw);
  box.Width = box.Right - box.Left;
  box.Top = top;
  box.Bottom = RoundHalfEven(layout.BottomFraction * ph);
  box.Height = box.Bottom - box.Top;
  return box;
}

}  // namespace veltaro

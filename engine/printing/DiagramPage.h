#pragma once

#include <string>

#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/DiagramKind.h"
#include "engine/printing/PageFrame.h"
#include "engine/printing/PrintedIsoLux.h"

namespace veltaro {

// Everything one diagram page prints besides its diagram kind.
struct DiagramPageContent {
  std::string PageTitle;  // the page's title without the diagram's suffix
  ReportHeader Header;
  bool DrawBorder = true;
  const CalculationResult* Result = nullptr;
  IsoLuxPageSettings IsoLux;
};

// The title of the diagram's page and print job: "Tennis Courts - Iso-Lux Diagram".
std::string DiagramPageTitle(const std::string& pageTitle, DiagramKind kind);

// Draws the whole page of one diagram on a canvas of the page's size in dots: frame and footer,
// project header, title, and the diagram in its box. The progress line shows the diagram's
// plotting label once the title is drawn. Refused only when the iso-lux raster cannot be had.
Status DrawDiagramPage(Canvas& canvas, DiagramKind kind, const DiagramPageContent& content,
                       ProgressSink* progress = nullptr);

}  // namespace veltaro

#include "engine/printing/DiagramPage.h"

#include "engine/printing/DiagramPages.h"
#include "engine/printing/PrintedLuxWeb.h"
#include "engine/printing/PrintedTabulation.h"

namespace veltaro {

std::string DiagramPageTitle(const std::string& pageTitle, DiagramKind kind) {
  return pageTitle + std::string(DiagramPageLayoutOf(kind).TitleSuffix);
}

Status DrawDiagramPage(Canvas& canvas, DiagramKind kind, const DiagramPageContent& content,
                       ProgressSink* progress) {
  const DiagramPageLayout& layout = DiagramPageLayoutOf(kind);
  DrawPageFrame(canvas, content.DrawBorder);
  int y = DrawProjectHeader(canvas, content.Header);
  y = DrawPageTitle(canvas, DiagramPageTitle(content.PageTitle, kind), y);
  if (progress) progress->Report(layout.SecondLabel, 0);
  const PrintBox box = DiagramPrintBox(kind, canvas.Width(), canvas.Height(), y);
  if (!content.Result) return Status::Ok();
  switch (kind) {
    case DiagramKind::LuxWeb:
      PrintLuxWeb(canvas, *content.Result, box, progress);
      return Status::Ok();
    case DiagramKind::IsoLux:
      return PrintIsoLux(canvas, *content.Result, box, content.IsoLux, progress);
    case DiagramKind::Tabulation:
      PrintTabulation(canvas, *content.Result, box);
      return Status::Ok();
  }
  return Status::Ok();
}

}  // namespace veltaro

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Message.h"
#include "engine/printing/PageOutput.h"
#include "render/PrinterCanvas.h"

namespace veltaro::render {

// The resolution of the report's PDF pages, that of a printer's high-resolution mode.
inline constexpr int kPdfDotsPerInch = 1200;

// The layout of a report page on the sheet of `paper`: its size and orientation, and margins
// of at least kReportMarginMm, wider where `paper`'s own are.
QPageLayout ReportPageLayout(const QPageLayout& paper);

// A4 upright inside the report's margins.
QPageLayout DefaultReportPageLayout();

// The report's pages as one PDF document held in memory: each page a print job of its own in
// the order they come. Nothing reaches a file here, so a run that stops half way leaves none.
class PdfPageOutput final : public PageOutput {
 public:
  explicit PdfPageOutput(const std::string& documentTitle,
                         const QPageLayout& layout = DefaultReportPageLayout(),
                         int dotsPerInch = kPdfDotsPerInch);
  ~PdfPageOutput() override;

  Result<Canvas*> BeginPage(const std::string& title) override;
  Status EndPage() override;
  void AbortPage() override;

  int PageCount() const { return pages_; }
  // The bytes of the finished document; refused when no page was printed or a page was thrown
  // away.
  Result<std::string> Finish();

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PrinterCanvas> canvas_;
  int pages_ = 0;
  bool aborted_ = false;
};

// A PDF document of one page for each of `pageTitles` (A4 upright inside the report's margins),
// each drawn by `draw` with its index; the document's bytes, or why there are none.
Result<std::string> PdfDocument(const std::string& documentTitle,
                                const std::vector<std::string>& pageTitles,
                                const std::function<void(Canvas& page, size_t index)>& draw);

}  // namespace veltaro::render

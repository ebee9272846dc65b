#include "render/PdfPageOutput.h"

#include <QMarginsF>
#include <QPageSize>

#include "engine/printing/PrintableArea.h"

namespace veltaro::render {

QPageLayout ReportPageLayout(const QPageLayout& paper) {
  const QMarginsF own = paper.margins(QPageLayout::Millimeter);
  const PaperMargins kept = ReportMargins({own.left(), own.top(), own.right(), own.bottom()});
  return QPageLayout(paper.pageSize(), paper.orientation(),
                     QMarginsF(kept.Left, kept.Top, kept.Right, kept.Bottom),
                     QPageLayout::Millimeter);
}

QPageLayout DefaultReportPageLayout() {
  return ReportPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

PdfPageOutput::PdfPageOutput(const std::string& documentTitle, const QPageLayout& layout,
                             int dotsPerInch)
    : buffer_(&bytes_) {
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setResolution(dotsPerInch);
  writer_->setPageLayout(layout);
  writer_->setTitle(QString::fromStdString(documentTitle));
  writer_->setCreator(QStringLiteral("Veltaro"));
}

PdfPageOutput::~PdfPageOutput() {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
}

Result<Canvas*> PdfPageOutput::BeginPage(const std::string&) {
  if (aborted_) return Message::Error("The PDF document was abandoned.");
  if (!painter_) {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
      painter_.reset();
      return Message::Error("The PDF document cannot be started.");
    }
  } else if (!writer_->newPage()) {
    return Message::Error("The PDF document cannot take another page.");
  }
  const QPaintDevice* device = painter_->device();
  canvas_ = std::make_unique<PrinterCanvas>(*painter_, device->width(), device->height());
  return canvas_.get();
}

Status PdfPageOutput::EndPage() {
  if (!canvas_) return Status::Fail(Message::Error("No page of the PDF document is open."));
  canvas_.reset();
  ++pages_;
  return Status::Ok();
}

void PdfPageOutput::AbortPage() {
  canvas_.reset();
  aborted_ = true;
}

Result<std::string> PdfPageOutput::Finish() {
  canvas_.reset();
  if (aborted_ || pages_ == 0 || !painter_)
    return Message::Error("The PDF document has no finished pages.");
  if (!painter_->end()) return Message::Error("The PDF document cannot be completed.");
  painter_.reset();
  buffer_.close();
  return std::string(bytes_.constData(), static_cast<size_t>(bytes_.size()));
}

Result<std::string> PdfDocument(const std::string& documentTitle,
                                const std::vector<std::string>& pageTitles,
                                const std::function<void(Canvas& page, size_t index)>& draw) {
  PdfPageOutput pdf(documentTitle);
  for (size_t i = 0; i < pageTitles.size(); ++i) {
    Result<Canvas*> page = pdf.BeginPage(pageTitles[i]);
    if (!page) return page.message();
    draw(*page.value(), i);
    if (Status ended = pdf.EndPage(); !ended) return ended.message;
  }
  return pdf.Finish();
}

}  // namespace veltaro::render

#include "app/printing/PrinterPageOutput.h"

#include "render/PdfPageOutput.h"

namespace veltaro::app {

namespace {

std::string PrinterName(const QPrinter& printer) {
  return printer.printerName().isEmpty()
             ? std::string("the printer")
             : "the printer \"" + printer.printerName().toStdString() + "\"";
}

}  // namespace

PrinterPageOutput::PrinterPageOutput(QPrinter& printer) : printer_(printer) {
  // The pages are drawn inside the printer's printable area and the report's margins, never
  // over the edge of the sheet.
  printer_.setFullPage(false);
  printer_.setPageLayout(render::ReportPageLayout(printer_.pageLayout()));
}

PrinterPageOutput::~PrinterPageOutput() {
  if (painter_.isActive()) AbortPage();
}

Result<Canvas*> PrinterPageOutput::BeginPage(const std::string& title) {
  title_ = title;
  printer_.setDocName(QString::fromStdString(title));
  if (!painter_.begin(&printer_))
    return Message::Error("The job \"" + title + "\" could not be started on " +
                          PrinterName(printer_) + ".");
  const QPaintDevice* page = painter_.device();
  canvas_ = std::make_unique<render::PrinterCanvas>(painter_, page->width(), page->height());
  return canvas_.get();
}

Status PrinterPageOutput::EndPage() {
  canvas_.reset();
  const bool ended = painter_.end();
  if (!ended || printer_.printerState() == QPrinter::Error)
    return Status::Fail(Message::Error("Printing \"" + title_ + "\" on " + PrinterName(printer_) +
                                       " failed; the page may not have been printed."));
  if (printer_.printerState() == QPrinter::Aborted)
    return Status::Fail(
        Message::Info("The job \"" + title_ + "\" was cancelled.").Because(Refusal::Cancelled));
  return Status::Ok();
}

void PrinterPageOutput::AbortPage() {
  canvas_.reset();
  printer_.abort();
  if (painter_.isActive()) painter_.end();
}

}  // namespace veltaro::app

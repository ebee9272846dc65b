#pragma once

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <string>

#include "engine/printing/PageOutput.h"
#include "render/PrinterCanvas.h"

namespace veltaro::app {

// The report on a printer through the system's print queue: every page is a print job of its
// own, titled with the page's title, as the system's print manager lists them.
class PrinterPageOutput final : public PageOutput {
 public:
  explicit PrinterPageOutput(QPrinter& printer);
  ~PrinterPageOutput() override;

  Result<Canvas*> BeginPage(const std::string& title) override;
  Status EndPage() override;
  void AbortPage() override;

 private:
  QPrinter& printer_;
  std::string title_;
  QPainter painter_;
  std::unique_ptr<render::PrinterCanvas> canvas_;
};

}  // namespace veltaro::app

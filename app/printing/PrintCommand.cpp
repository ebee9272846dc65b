#include "app/printing/PrintCommand.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "app/printing/PrintDetailsDialog.h"

namespace veltaro::app {

QPrinter& ReportPrinter() {
  // Never destroyed: its print engine must not outlive the application it came from.
  static QPrinter* printer = [] {
    auto* p = new QPrinter(QPrinter::HighResolution);
    // Without a default queue, the first there is.
    if (p->printerName().isEmpty()) {
      const QStringList names = QPrinterInfo::availablePrinterNames();
      if (!names.isEmpty()) p->setPrinterName(names.front());
    }
    return p;
  }();
  return *printer;
}

void ShowPrintDetails(QWidget* mainWindow, ProjectModel& model) {
  PrintDetailsDialog dialog(model, ReportPrinter(), mainWindow);
  dialog.exec();
}

}  // namespace veltaro::app

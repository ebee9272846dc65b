#pragma once

#include <QString>

#include <functional>

#include "engine/calculation/PrintReport.h"
#include "engine/core/ProjectModel.h"

class QPrinter;
class QWidget;

namespace veltaro::app {

// Where a print run sends the report: the printer's queue, a page per job, or one PDF file. A
// printer whose output the system's print dialog turned into a file prints into that file.
struct PrintDestination {
  QPrinter* printer = nullptr;
  QString pdfPath;
  // Called on the worker thread each time a page has gone out, with the count so far, before the
  // next page begins: where a caller can hold the run between two pages. Unset, nothing is.
  std::function<void(int pages)> afterPage;
};

// Prints the report under the progress indicator, the pages drawn on a worker thread while the
// main window (and with it the print dialog) is disabled, and afterwards shows what went wrong
// and the calculations' warnings. The project is read, never changed: the calculations work on a
// copy. Returns whether every page went out.
bool PrintReportWithProgress(QWidget* mainWindow, QWidget* boxParent, const ProjectModel& model,
                             const ReportSelection& selection, const PrintDestination& destination);

}  // namespace veltaro::app

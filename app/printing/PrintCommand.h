#pragma once

class QPrinter;
class QWidget;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// "&Print": the "Print Details" dialog over the main window.
void ShowPrintDetails(QWidget* mainWindow, ProjectModel& model);

// The printer the report goes to, in high resolution: the system's default queue until "Setup"
// chooses another; the choice holds until the program ends.
QPrinter& ReportPrinter();

}  // namespace veltaro::app

#pragma once

#include <functional>

class QWidget;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// The dialogs that lead into a calculation of one family (the room and layout dialogs indoors;
// the type, area and placement dialogs outdoors). They edit the model in place and return true
// when the calculation is to run, false when the user aborted. The indoor and outdoor front ends
// register theirs; without one, a calculation runs on the model as it stands (a loaded project).
using CalculationDialogs = std::function<bool(QWidget* parent, ProjectModel& model)>;

void SetIndoorDialogs(CalculationDialogs dialogs);
void SetOutdoorDialogs(CalculationDialogs dialogs);
const CalculationDialogs& IndoorDialogs();
const CalculationDialogs& OutdoorDialogs();

// The print command ("&Print"), registered by the printing front end; the menu item is disabled
// while there is none.
using PrintCommand = std::function<void(QWidget* mainWindow, ProjectModel& model)>;
void SetPrintCommand(PrintCommand command);
const PrintCommand& CurrentPrintCommand();

}  // namespace veltaro::app

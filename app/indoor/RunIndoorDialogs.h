#pragma once

#include "app/widgets/IesFileChooser.h"

class QWidget;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// The dialogs of an indoor calculation, as "&Indoor Calculation" and "Perform INDOOR
// Calculations" run them before the engine: the room dialog, then the quick layout or the
// point-by-point editor, all working on `model` in place; "No Luminaires in Room!" when the
// layout is empty. True when the calculation is to run on the model as the dialogs left it
// (RunIndoorSequence with its IndoorQuickChosen); false when a dialog was aborted or the room is
// empty. The main window opens them through its Options.
bool RunIndoorDialogs(QWidget* parent, ProjectModel& model, const IesFileChooser& chooseIesFile);

}  // namespace veltaro::app

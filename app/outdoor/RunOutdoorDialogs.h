#pragma once

#include "app/widgets/IesFileChooser.h"

class QWidget;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// The dialogs of an outdoor calculation, as "&Outdoor Calculation" and "Perform OUTDOOR
// Calculations" run them before the engine: the outdoor type, then the sports field dialog, the
// custom area dialog or the wall dialog, then the placement editor of the type (the roadway's
// own dialog), all working on `model` in place; "No Luminaires in Outdoor Project!" when the
// list is empty. True when the calculation is to run: the kind the model's outdoor choice names,
// over the calculation area the dialogs set (DialogOutdoorRequest). False when a dialog was
// aborted, which ends the run at once and keeps what the confirmed ones wrote.
bool RunOutdoorDialogs(QWidget* parent, ProjectModel& model, const IesFileChooser& chooseIesFile);

}  // namespace veltaro::app

#pragma once

#include <optional>

#include "app/widgets/IesFileChooser.h"
#include "engine/calculation/CalculationRequest.h"

class QWidget;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// The dialogs of an outdoor calculation, as "&Outdoor Calculation" and "Perform OUTDOOR
// Calculations" run them before the engine: the outdoor type, then the sports field dialog, the
// custom area dialog or the wall dialog, then the placement editor of the type (the roadway's
// own dialog), all working on `model` in place; "No Luminaires in Outdoor Project!" when the
// list is empty. When the calculation is to run: the court the placement editor asked for, the
// kind being the one the model's outdoor choice names. Nothing when a dialog was aborted, which
// ends the run at once and keeps what the confirmed ones wrote.
std::optional<CalculationAnswers> RunOutdoorDialogs(QWidget* parent, ProjectModel& model,
                                                    const IesFileChooser& chooseIesFile);

}  // namespace veltaro::app

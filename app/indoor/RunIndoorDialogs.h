#pragma once

#include <optional>

#include "app/widgets/IesFileChooser.h"
#include "engine/calculation/CalculationRequest.h"

class QWidget;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// The dialogs of an indoor calculation, as "&Indoor Calculation" and "Perform INDOOR
// Calculations" run them before the engine: the room dialog, then the quick layout or the
// point-by-point editor, all working on `model` in place; "No Luminaires in Room!" when the
// layout is empty. No answers but the model as the dialogs left it (the kind its
// IndoorQuickChosen names) when the calculation is to run; nothing when a dialog was aborted or
// the room is empty. The main window opens them through its Options.
std::optional<CalculationAnswers> RunIndoorDialogs(QWidget* parent, ProjectModel& model,
                                                   const IesFileChooser& chooseIesFile);

}  // namespace veltaro::app

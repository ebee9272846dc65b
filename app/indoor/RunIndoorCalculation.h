#pragma once

#include <functional>

#include "core/CalculationResult.h"
#include "core/Message.h"
#include "core/Progress.h"
#include "core/ProjectModel.h"

class QWidget;

namespace veltaro::app {

// A calculation that is ready to run. It owns a copy of everything it reads, so it may run on a
// worker thread while the model stays free; progress and cancelling go through `progress`.
using CalculationJob = std::function<Result<CalculationResult>(ProgressSink& progress)>;

// The shell's side of a calculation: show the progress window, run the job (on a worker thread),
// then show the failure message, or the result's warnings followed by its result windows. The
// caption for the progress window's first stage comes from the job's reports.
using CalculationRunner = std::function<void(CalculationJob job)>;

// The job that computes the indoor calculation the dialogs have set up in `model`.
CalculationJob MakeIndoorCalculationJob(const ProjectModel& model);

// The dialogs of an indoor calculation: the room dialog, then the quick layout or the
// point-by-point editor, all working on `model` in place; "No Luminaires in Room!" when the
// layout is empty. True when the calculation is to run on the model as the dialogs left it
// (RunIndoorSequence with the model's IndoorQuickChosen); false when a dialog was aborted or the
// room is empty.
bool RunIndoorDialogs(QWidget* parent, ProjectModel& model);

// The whole indoor calculation as "&Indoor Calculation" and "Perform INDOOR Calculations" start
// it: the dialogs, then the calculation handed to `runner`. Returns whether it was handed over.
bool RunIndoorCalculation(ProjectModel& model, const CalculationRunner& runner,
                          QWidget* parent = nullptr);

}  // namespace veltaro::app

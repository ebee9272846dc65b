#pragma once

#include <functional>
#include <optional>

#include "app/widgets/IesFileChooser.h"
#include "engine/calculation/CalculationRequest.h"

class QWidget;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// The dialogs that lead into a calculation of one family (the room and layout dialogs indoors;
// the type, area and placement dialogs outdoors). They edit the model in place, ask for
// photometric files through `chooseIesFile`, and return the answers they took beyond the project
// ("Which Court?") when the calculation is to run, nothing when the user aborted. Without them a
// calculation runs on the model as it stands.
using CalculationDialogs = std::function<std::optional<CalculationAnswers>(
    QWidget* parent, ProjectModel& model, const IesFileChooser& chooseIesFile)>;

// The print command ("&Print"); the menu item is disabled while there is none.
using PrintCommand = std::function<void(QWidget* mainWindow, ProjectModel& model)>;

}  // namespace veltaro::app

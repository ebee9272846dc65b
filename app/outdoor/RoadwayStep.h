#pragma once

#include "app/widgets/IesFileChooser.h"

class QWidget;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// The roadway's step of the outdoor run until its own dialog takes the place: the poles of the
// stored roadway settings generated into RoadWayLums and the road set as the calculation area,
// as that dialog does on OK. A refusal (no file for the luminaire, an arrangement that cannot be
// generated) is shown and ends the run: false.
bool RunRoadwayDialog(QWidget* parent, ProjectModel& model, const IesFileChooser& chooseIesFile);

}  // namespace veltaro::app

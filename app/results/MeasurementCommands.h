#pragma once

#include <QString>

#include <memory>

#include "app/results/ResultOrigin.h"
#include "engine/core/Message.h"
#include "engine/measurement/SiteSheet.h"

class QWidget;

namespace veltaro::app {

class MeasurementComparisonWindow;
class MeasurementFiles;

// The two files of a sheet written together, the plan as a PDF and the table as CSV (id, x, y,
// designed and an empty measured column), as the command line's sitesheet writes them: both
// complete before either replaces an older file, never over the project or its photometry.
Status WriteSiteSheetFiles(const SiteSheet& sheet, const ProjectModel& project,
                           const QString& pdfPath, const QString& csvPath);

// "Measurement Sheet...": asks where (one name for the two files NAME.pdf and NAME.csv, with the
// question before replacing either), makes the sheet and writes it; failures in a box. True
// when the files are written.
bool SaveMeasurementSheet(QWidget* parent, const ResultOrigin& origin, MeasurementFiles& files);

// "Compare With Measurements...": asks for a filled sheet, makes the design's sheet again, reads
// the filled one against it and opens the comparison (not modal, deleted when closed); null
// when cancelled or refused (the refusal in a box).
MeasurementComparisonWindow* CompareWithMeasurements(
    QWidget* parent, const ResultOrigin& origin, const std::shared_ptr<MeasurementFiles>& files);

}  // namespace veltaro::app

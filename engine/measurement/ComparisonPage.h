#pragma once

#include <string>

#include "engine/diagrams/Canvas.h"
#include "engine/measurement/MeasurementComparison.h"

namespace veltaro {

// The report page of a comparison: the project and the calculation, the statistics of the
// designed and the measured points side by side, the class check where there is one (each
// criterion marked measured or designed), then the iso-lux diagram of the measured field.
Status DrawComparisonPage(Canvas& canvas, const SiteSheet& design,
                          const MeasurementComparison& comparison);

// The title of the comparison's page, and of the window that shows it.
std::string ComparisonPageTitle(const SiteSheet& design);

}  // namespace veltaro

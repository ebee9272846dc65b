#pragma once

#include <string>

#include "engine/diagrams/Canvas.h"
#include "engine/measurement/SiteSheet.h"

namespace veltaro {

// The measurement sheet's page: the project and the calculation at its head with how the points
// were chosen, then the plan of the calculation area with its luminaires (circles) and every
// measuring point as a cross with its number and, under it, the designed illuminance in lux.
// Everything is sized to the canvas, so that a printer page and a picture alike show it whole.
void DrawSiteSheetPage(Canvas& canvas, const SiteSheet& sheet);

// The title of the sheet's page, as a print job and a PDF page are named.
std::string SiteSheetPageTitle(const SiteSheet& sheet);

}  // namespace veltaro

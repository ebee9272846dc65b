#pragma once

#include <memory>

#include "engine/core/CalculationResult.h"
#include "engine/core/IsoLuxLevelChoice.h"

class QMdiArea;

namespace veltaro::app {

class ProgressSession;
class ResultWindow;

// The three result windows. Each opens its window, draws the diagram once into the window's
// picture (on a worker thread while a progress session runs, so the gauge moves) and shows it.
ResultWindow* ShowLuxWeb(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                         ProgressSession* session);
// The iso-lux window draws its contours where `levels` says (the project's choice).
ResultWindow* ShowIsoLux(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                         bool isoLShade, bool isoLGrey, ProgressSession* session,
                         const IsoLuxLevelChoice& levels = {});
ResultWindow* ShowTabulation(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                             ProgressSession* session);

}  // namespace veltaro::app

#pragma once

#include <memory>

#include "core/CalculationResult.h"

class QMdiArea;

namespace veltaro::app {

class ProgressSession;
class TfrmDraw;

// The three result windows. Each opens its window, draws the diagram once into the window's
// picture (on a worker thread while a progress session runs, so the gauge moves) and shows it.
TfrmDraw* ShowLuxWeb(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                     ProgressSession* session);
TfrmDraw* ShowIsoLux(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                     bool isoLShade, bool isoLGrey, ProgressSession* session);
TfrmDraw* ShowTabulation(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                         ProgressSession* session);

}  // namespace veltaro::app

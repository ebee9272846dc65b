#pragma once

#include <string>

#include "cli/core/CalcOptions.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/IsoLuxDiagram.h"

namespace veltaro::cli {

// Draws result diagrams into PNG images with the drawing code of the result windows, which lives
// in the drawing module (DrawingModule) with the Qt it needs.
class PngRenderer {
 public:
  // The encoded PNG file of width x height pixels, or why there is none.
  Result<std::string> Render(const CalculationResult& result, DiagramKind diagram, int width,
                             int height, const IsoLuxOptions& isoLux, ProgressSink* progress);
};

}  // namespace veltaro::cli

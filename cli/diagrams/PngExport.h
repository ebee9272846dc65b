#pragma once

#include <memory>
#include <string>

#include "cli/core/CalcOptions.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/IsoLuxDiagram.h"

namespace veltaro::cli {

// Draws result diagrams into PNG images with the drawing code of the result windows. Text needs
// Qt's font machinery, so a renderer runs a Qt application for its lifetime, without a display
// unless QT_QPA_PLATFORM says otherwise.
class PngRenderer {
 public:
  PngRenderer();
  ~PngRenderer();
  PngRenderer(const PngRenderer&) = delete;
  PngRenderer& operator=(const PngRenderer&) = delete;

  // The encoded PNG file of width x height pixels, or why there is none.
  Result<std::string> Render(const CalculationResult& result, DiagramKind diagram, int width,
                             int height, const IsoLuxOptions& isoLux, ProgressSink* progress);

 private:
  struct Application;
  std::unique_ptr<Application> application_;
};

}  // namespace veltaro::cli

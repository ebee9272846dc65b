#pragma once

#include <memory>
#include <string>

#include "core/CalcOptions.h"
#include "core/CalculationResult.h"
#include "core/Message.h"
#include "core/Progress.h"
#include "diagrams/IsoLuxDiagram.h"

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

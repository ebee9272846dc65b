#pragma once

#include <memory>
#include <string>

#include "cli/core/CalcOptions.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/IsoLuxDiagram.h"

namespace veltaro::cli {

// Draws result diagrams into PNG images with the drawing code of the result windows. That code
// and the Qt it needs live in a module of their own (veltaro-png.so), loaded by the first Render,
// so that a calculation without a picture starts without Qt. The module lies beside veltaro-cli
// in the build folder, and under lib/veltaro of the installation.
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
  struct Module;
  std::unique_ptr<Module> module_;
};

}  // namespace veltaro::cli

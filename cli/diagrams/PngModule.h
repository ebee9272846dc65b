#pragma once

// What veltaro-cli and its PNG drawing module pass each other. The module holds everything of Qt,
// so that a calculation that writes no picture neither loads nor initialises it; the two are
// built together from these declarations and refuse each other when their versions differ.

#include <string>

#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/DiagramKind.h"
#include "engine/diagrams/IsoLuxDiagram.h"

namespace veltaro::cli {

inline constexpr const char* kPngModuleFile = "veltaro-png.so";

struct PngRequest {
  const CalculationResult* result = nullptr;
  DiagramKind diagram = DiagramKind::IsoLux;
  int width = 0;
  int height = 0;
  IsoLuxOptions isoLux;
  ProgressSink* progress = nullptr;  // may be null
};

struct PngAnswer {
  std::string png;  // the encoded file, when drawn
  Message failure;  // why there is none, otherwise
};

}  // namespace veltaro::cli

// The module's entry points, looked up by these names.
extern "C" {
// The version the module was built as: veltaro-cli uses only a module of its own version.
using VeltaroPngVersion = const char* (*)();
// Draws the request; false, with the answer's failure set, when there is no picture.
using VeltaroPngRender = bool (*)(const veltaro::cli::PngRequest& request,
                                  veltaro::cli::PngAnswer& answer);
}
inline constexpr const char* kVeltaroPngVersionSymbol = "veltaro_png_version";
inline constexpr const char* kVeltaroPngRenderSymbol = "veltaro_png_render";

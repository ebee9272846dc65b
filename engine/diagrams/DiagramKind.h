#pragma once

#include <string_view>

namespace veltaro {

// The three result diagrams, in the order the result windows open them.
enum class DiagramKind { LuxWeb, IsoLux, Tabulation };

// What the progress window says while a result window draws the diagram.
constexpr std::string_view PlottingMessage(DiagramKind kind) {
  switch (kind) {
    case DiagramKind::LuxWeb:
      return "Plotting 3D Lux Web";
    case DiagramKind::IsoLux:
      return "Plotting Iso-Lux";
    case DiagramKind::Tabulation:
      return "Plotting Illuminance Grid";
  }
  return {};
}

}  // namespace veltaro

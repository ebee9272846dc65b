#pragma once

namespace veltaro {

// The three result diagrams, in the order the result windows open them.
enum class DiagramKind { LuxWeb, IsoLux, Tabulation };

}  // namespace veltaro

#pragma once

#include <QImage>
#include <QSize>

#include <string>

#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/DiagramKind.h"
#include "engine/diagrams/IsoLuxDiagram.h"

namespace veltaro::render {

struct RenderOptions {
  IsoLuxOptions isoLux;
  // The tabulation lays itself out on a size of its own (a result window's outer size); empty:
  // the picture's size.
  QSize layoutSize;
  // Device pixels per pixel of `size`: a high-density screen's picture is drawn at its own
  // resolution, the layout staying that of `size`.
  double devicePixelRatio = 1.0;
};

// One diagram of a result drawn on a white picture of `size` pixels (times the device pixel
// ratio). The result windows, the PNG export and the report all draw through here, so each shows
// the same picture of a result.
Result<QImage> RenderDiagram(const CalculationResult& result, DiagramKind kind, QSize size,
                             const RenderOptions& options, ProgressSink* progress = nullptr);

// The picture as the bytes of a PNG file, or why it cannot be encoded.
Result<std::string> EncodePng(const QImage& picture);

}  // namespace veltaro::render

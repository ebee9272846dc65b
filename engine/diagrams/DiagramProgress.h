#pragma once

#include "engine/core/Progress.h"

namespace veltaro {

// The diagrams only move the gauge: they report with an empty stage and leave the message line as
// the caller set it. A null sink means nobody is watching.
inline void ReportDrawing(ProgressSink* progress, int percent) {
  if (progress != nullptr) progress->Report({}, percent);
}

}  // namespace veltaro

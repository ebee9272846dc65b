#pragma once

#include <string_view>

#include "engine/core/Progress.h"

namespace veltaro {

// The progress of a print run: the gauge and message line of every calculation, plus the caption
// that names the page and a gauge that some pages hide.
class ReportProgress : public ProgressSink {
 public:
  virtual void SetCaption(std::string_view caption) = 0;
  virtual void SetGaugeVisible(bool visible) = 0;
};

// For callers that do not show progress.
class NoReportProgress final : public ReportProgress {
 public:
  void Report(std::string_view, int) override {}
  void SetCaption(std::string_view) override {}
  void SetGaugeVisible(bool) override {}
};

}  // namespace veltaro

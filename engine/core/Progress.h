#pragma once

#include <string_view>

namespace veltaro {

// Where a long calculation reports how far it is. Report may be called from any worker thread
// (calls are serialised by the caller of the interface) and Cancelled is polled between rows.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void Report(std::string_view stage, int percent) = 0;
  virtual bool Cancelled() const { return false; }
};

// For callers that do not want progress.
class NoProgress final : public ProgressSink {
 public:
  void Report(std::string_view, int) override {}
};

}  // namespace veltaro

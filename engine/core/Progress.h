#pragma once

#include <string_view>

#include "engine/core/Message.h"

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

// The message of a calculation stopped through its progress sink, the same for every family.
inline constexpr std::string_view kCalculationCancelled = "Calculation cancelled.";
inline Message CalculationCancelledMessage() {
  return Message::Info(std::string(kCalculationCancelled)).Because(Refusal::Cancelled);
}

}  // namespace veltaro

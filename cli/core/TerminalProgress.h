#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Progress.h"

namespace veltaro::cli {

// A progress line on a terminal: the stage and its percentage, rewritten in place. It appears
// only once a calculation has run for a moment, so that quick runs print nothing, and only when
// the stream is a terminal, so that logs and pipes stay clean.
class TerminalProgress final : public ProgressSink {
 public:
  explicit TerminalProgress(std::FILE* stream);
  ~TerminalProgress() override;
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void Report(std::string_view stage, int percent) override;
  // Removes the line, so that what is printed next starts on a clean line.
  void Clear();

 private:
  using Clock = std::chrono::steady_clock;

  std::FILE* stream_;
  bool enabled_;
  Clock::time_point start_;
  Clock::time_point lastDrawn_;
  std::string stage_;
  int percent_ = -1;
  size_t shown_ = 0;  // characters on the line now
};

}  // namespace veltaro::cli

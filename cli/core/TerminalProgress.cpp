#include "cli/core/TerminalProgress.h"

#include <unistd.h>

#include <algorithm>

namespace veltaro::cli {

namespace {

constexpr auto kQuietStart = std::chrono::milliseconds(500);
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

}  // namespace

TerminalProgress::TerminalProgress(std::FILE* stream)
    : stream_(stream),
      enabled_(stream != nullptr && ::isatty(::fileno(stream)) == 1),
      start_(Clock::now()) {}

TerminalProgress::~TerminalProgress() {
  Clear();
}

void TerminalProgress::Report(std::string_view stage, int percent) {
  if (!enabled_) return;
  // The diagrams move the gauge without naming a stage: the line keeps the last one.
  const bool newStage = !stage.empty() && stage != stage_;
  if (newStage) stage_ = stage;
  if (!newStage && percent == percent_) return;
  percent_ = percent;

  const Clock::time_point now = Clock::now();
  if (now - start_ < kQuietStart) return;
  if (!newStage && shown_ > 0 && now - lastDrawn_ < kRedrawEvery && percent < 100) return;
  lastDrawn_ = now;

  std::string line = stage_ + " " + std::to_string(std::clamp(percent, 0, 100)) + "%";
  const size_t length = line.size();
  if (length < shown_) line.append(shown_ - length, ' ');
  std::fprintf(stream_, "\r%s", line.c_str());
  std::fflush(stream_);
  shown_ = length;
}

void TerminalProgress::Clear() {
  if (shown_ == 0) return;
  std::fprintf(stream_, "\r%s\r", std::string(shown_, ' ').c_str());
  std::fflush(stream_);
  shown_ = 0;
}

}  // namespace veltaro::cli

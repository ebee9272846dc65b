#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/OpenProjectUnattended.h"
#include "engine/printing/PageOutput.h"
#include "engine/printing/ReportProgress.h"
#include "tests/support/ExampleProject.h"
#include "tests/support/RecordingCanvas.h"

namespace veltaro::testing {

// A page small enough to rasterise, shaped like A4.
inline constexpr int kPageWidth = 800;
inline constexpr int kPageHeight = 1132;

// Pages on recording canvases, kept for the test to look at; can be told to refuse a page.
class RecordingPageOutput final : public PageOutput {
 public:
  explicit RecordingPageOutput(int width = kPageWidth, int height = kPageHeight)
      : width_(width), height_(height) {}

  Result<Canvas*> BeginPage(const std::string& title) override {
    events.push_back("begin " + title);
    if (refuseAt == static_cast<int>(pages.size()))
      return Message::Error("The printer is out of paper.");
    pages.push_back(std::make_unique<RecordingCanvas>(width_, height_));
    return pages.back().get();
  }
  Status EndPage() override {
    events.push_back("end");
    return Status::Ok();
  }
  void AbortPage() override { events.push_back("abort"); }

  std::vector<std::string> events;
  std::vector<std::unique_ptr<RecordingCanvas>> pages;
  int refuseAt = -1;

 private:
  int width_;
  int height_;
};

// Every caption, label and gauge change in order; can ask for a cancel at one of the stages.
class RecordingReportProgress final : public ReportProgress {
 public:
  void Report(std::string_view stage, int percent) override {
    ++reports;
    if (!stage.empty()) events.push_back(std::string(stage));
    if (!cancelAt.empty() && stage == cancelAt) cancelled = true;
    lastPercent = percent;
  }
  void SetCaption(std::string_view caption) override {
    events.push_back("caption " + std::string(caption));
  }
  void SetGaugeVisible(bool visible) override {
    events.push_back(visible ? "gauge shown" : "gauge hidden");
  }
  bool Cancelled() const override { return cancelled; }

  std::vector<std::string> events;
  int reports = 0;
  int lastPercent = -1;
  // The stage at which the user presses Cancel.
  std::string cancelAt;
  bool cancelled = false;
};

}  // namespace veltaro::testing

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/core/CommandOptions.h"
#include "engine/core/CalcKind.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/core/CodedValues.h"
#include "engine/core/Message.h"
#include "engine/diagrams/DiagramKind.h"

namespace veltaro::cli {

inline constexpr int kMaxImageSide = 10000;

// What `veltaro-cli calc` was asked to do.
struct CalcOptions {
  std::string project;
  CalcKind kind = CalcKind::IndoorPointByPoint;
  std::optional<bool> cba;   // overrides the project's SportsCalcCBA
  std::optional<int> court;  // the 0-based item of the "Which Court?" question
  bool directOnly = false;
  std::optional<InterReflectionModel> interReflections;  // overrides the project's
  int threads = 0;                                       // 0: all cores
  // --quantity and --height; without them the project's own choice for the kind.
  std::optional<CalculationQuantity> quantity;
  std::optional<double> planeHeight;
  // --requirement: a task or class of the kind's requirement table, as it reads now.
  std::optional<std::string> requirement;
  std::optional<std::string> csv;
  std::optional<std::string> json;
  std::optional<std::string> png;
  DiagramKind diagram = DiagramKind::IsoLux;
  // The image size; 0 x 0 stands for the size the diagram's result window opens with.
  int width = 0;
  int height = 0;
};

// The options of the arguments after the command word, or the message that says what is wrong
// with them. Options take their value as the next argument or after "=".
Result<CalcOptions> ParseCalcOptions(const std::vector<std::string>& args);

// The result window's picture size of a diagram, which --size replaces.
void DefaultImageSize(DiagramKind diagram, int& width, int& height);

}  // namespace veltaro::cli

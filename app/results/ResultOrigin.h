#pragma once

#include <memory>

#include "engine/calculation/CalculationRequest.h"
#include "engine/core/ProjectModel.h"

namespace veltaro::app {

// What a result was calculated from: the project as it stood when the calculation ran and the
// request made of it. The result windows keep it, so that a measurement sheet made from a window
// holds the designed values of the calculation the window shows, whatever was edited since.
struct ResultOrigin {
  std::shared_ptr<const ProjectModel> project;
  std::shared_ptr<const CalculationRequest> request;
};

}  // namespace veltaro::app

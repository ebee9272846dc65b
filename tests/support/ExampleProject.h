#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/OpenProjectUnattended.h"

namespace veltaro::testing {

// The example project shipped with the sources, every kind with luminaires, read as the command
// line reads it; what it had to note of its photometric files into `trouble` where given. Null,
// with the reason on standard error, where it cannot be read (for GoogleTest and Qt Test alike).
inline std::unique_ptr<ProjectModel> LoadExample(PhotometryTrouble* trouble = nullptr) {
  auto model = std::make_unique<ProjectModel>();
  const std::string path =
      (std::filesystem::path(VELTARO_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
       "Example.KRV")
          .string();
  PhotometryTrouble ignored;
  const Status opened = OpenProjectUnattended(*model, path, trouble ? *trouble : ignored);
  if (!opened.ok) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), opened.message.text.c_str());
    return nullptr;
  }
  return model;
}

}  // namespace veltaro::testing

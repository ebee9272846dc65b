#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/calculation/PrintReport.h"
#include "engine/core/CalcKind.h"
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

// Every page the report can print: the design pages, each kind with its three diagrams and the
// luminaires' data sheets; a fixed date, so that the cover is the same on every run.
inline ReportSelection WholeReport() {
  ReportSelection selection;
  selection.LuxWeb = selection.IsoLux = selection.Tabulation = true;
  selection.LuminaireData = true;
  selection.Cover = selection.Contents = selection.Schedule = true;
  selection.Summary = selection.Plan = true;
  selection.Date = "2027-01-03";
  for (const CalcKindInfo& kind : kCalcKinds) selection.Pages.push_back(kind.kind);
  return selection;
}

}  // namespace veltaro::testing

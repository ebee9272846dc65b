// libFuzzer target: the values of a project and of its photometric file, through every kind of
// calculation on a small grid. Whatever the values, a project either is refused or reads; a
// calculation either is refused with a message or gives a grid, statistics and a tabulation
// whose every value is a finite number, the average between the minimum and the maximum.
//
// Input: a project file's text, optionally followed by a line "@@IES@@" and the text of the IES
// file that every slot naming a file reads (a plain downlight when there is none).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/core/CalcKind.h"
#include "engine/core/GridStatistics.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/TabulationValues.h"
#include "engine/indoor/QuickLayout.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/persistence/ProjectReadHooks.h"
#include "engine/photometry/PhotometricFile.h"
#include "fuzz/Invariants.h"

namespace {

constexpr std::string_view kSeparator = "\n@@IES@@\n";

// Rotationally symmetric, every zone centre tabulated, some light upwards.
constexpr const char* kDownlight =
    "IESNA:LM-63-2002\nTILT=NONE\n1 2000 1 7 1 1 2 0.3 0.3 0\n1 1 20\n"
    "0 15 45 85 95 135 180\n0\n900 850 600 90 20 10 5\n";

// The points per side of every calculation: enough for the edges, the middle and the
// interpolation of the tabulation, few enough for many inputs a second.
constexpr int kMaxPoints = 12;

using veltaro::fuzz::Require;

void CheckResult(const veltaro::CalculationResult& r) {
  Require(r.Grid != nullptr, "a result holds a grid");
  Require(r.xCalcs >= 1 && r.yCalcs >= 1, "grid counts");
  Require(veltaro::GridValuesFinite(*r.Grid, r.xCalcs, r.yCalcs), "finite illuminance");
  for (int j = 0; j < r.yCalcs; ++j)
    for (int i = 0; i < r.xCalcs; ++i) Require(r.Grid->At(j, i) >= 0.0f, "no negative light");
  const veltaro::GridStatistics& s = r.Statistics;
  Require(std::isfinite(s.Max) && std::isfinite(s.Min) && std::isfinite(s.Average),
          "finite statistics");
  Require(s.Min <= s.Average && s.Average <= s.Max, "average between min and max");
  if (s.RatiosDefined())
    Require(std::isfinite(s.MaxOverMin()) && std::isfinite(s.AveOverMin()), "finite ratios");
  if (const std::optional<veltaro::TabulationTable> table = veltaro::TabulationValues(r)) {
    for (const auto& row : table->Values)
      for (double v : row) Require(std::isfinite(v), "finite tabulation");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find(kSeparator);
  const std::string projectText(input.substr(0, cut));
  const std::string iesText = cut == std::string_view::npos
                                  ? std::string(kDownlight)
                                  : std::string(input.substr(cut + kSeparator.size()));

  const veltaro::ProfileFile file = veltaro::ProfileFile::Parse(projectText);
  if (!veltaro::HoldsAProject(file)) return 0;

  veltaro::ProjectReadHooks hooks;
  // Every file a slot names is the IES text of the input, found or located.
  hooks.locate = [](const veltaro::LocateFileRequest&) -> std::optional<std::string> {
    return std::string("fuzz.ies");
  };
  hooks.readIES = [&iesText](veltaro::SlotPhotometry& slot, const std::string& path) {
    return veltaro::ReadPhotometricText(slot, iesText, path);
  };
  hooks.show = [](const veltaro::Message&) {};

  auto model = std::make_unique<veltaro::ProjectModel>();
  const veltaro::Status read = veltaro::ReadProject(*model, file, hooks);
  if (!read.ok) {
    Require(!read.message.text.empty(), "a refused project says why");
    return 0;
  }
  model->xCalcs = 10 + model->xCalcs % (kMaxPoints - 9);
  model->yCalcs = 10 + model->yCalcs % (kMaxPoints - 9);

  // The reflected light indoors, or the direct light only, as the input's length decides.
  model->DirectCalcsOnly = size % 2 == 1;

  // The quick layout dialog's figures.
  const veltaro::Result<double> unit = veltaro::QuickEstimate(*model, 5);
  if (unit.ok()) {
    Require(std::isfinite(unit.value()) && unit.value() >= 0.0, "finite estimate per luminaire");
    veltaro::QuickLayoutState state;
    state.QuickUnitLux = unit.value();
    state.Count = model->List(veltaro::CalcKind::IndoorQuick).Count;
    state = veltaro::QuickArrange(state, veltaro::QuickDirection::CountGiven, model->RoomWidth,
                                  model->RoomLength);
    Require(std::isfinite(state.QuickLux), "finite estimated lux level");
  }
  for (const veltaro::CalcKindInfo& info : veltaro::kCalcKinds) {
    // Each kind as a front end runs it: its request built (the first court where one is asked),
    // then run.
    veltaro::CalculationAnswers answers;
    answers.Court = 0;
    const veltaro::Result<veltaro::CalculationRequest> request =
        veltaro::BuildCalculationRequest(*model, info.kind, answers);
    if (!request) {
      Require(!request.message().text.empty(), "a refused request says why");
      continue;
    }
    veltaro::NoProgress progress;
    const veltaro::Result<veltaro::CalculationResult> result =
        veltaro::RunCalculationRequest(request.value(), progress, 1);
    if (result.ok())
      CheckResult(result.value());
    else
      Require(!result.message().text.empty(), "a refused calculation says why");
  }
  return 0;
}

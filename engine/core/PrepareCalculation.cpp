#include "engine/core/PrepareCalculation.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/ModellingIndex.h"
#include "engine/editors/PointByPointCommit.h"
#include "engine/editors/RoadwayCommit.h"
#include "engine/indoor/IndoorCalculation.h"
#include "engine/outdoor/OutdoorCalculation.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/OutdoorGrid.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

namespace {

bool IsIndoor(CalcKind kind) {
  return kind == CalcKind::IndoorPointByPoint || kind == CalcKind::IndoorQuick;
}

Status AreaRefusal(const ProjectModel& model, CalcKind kind) {
  float length = 0.0f, width = 0.0f;
  if (kind == CalcKind::CustomArea) {
    length = model.Custom.Length;
    width = model.Custom.Width;
  } else if (kind == CalcKind::BuildingExterior) {
    length = model.Building.Height;
    width = model.Building.Width;
  } else {
    return Status::Ok();
  }
  return CheckAreaSides(length, width);
}

std::string NoFileForSingleSlot(CalcKind kind) {
  return kind == CalcKind::Roadway ? "Please select an IES File for the Luminaire Type"
                                   : "Please load an IES File.";
}

// One line for every file the calculation needs and lacks.
std::vector<std::string> PhotometryProblems(const ProjectModel& model, CalcKind kind,
                                            const PhotometryTrouble* trouble) {
  const CalcKindInfo& info = Info(kind);
  // Placements per slot of the kind; the quick layout and the roadway need their one file even
  // before there are luminaires, as their dialogs do.
  std::array<int, PhotometrySlots::kCount + 1> uses{};
  const PlacementList& list = model.List(kind);
  for (int i = 0; i < ClampPlacementCount(list.Count); ++i) {
    const int type = list[i].Type;
    if (type >= info.firstSlot && type <= info.lastSlot) ++uses[static_cast<size_t>(type)];
  }
  const bool single = info.firstSlot == info.lastSlot;
  if (single) uses[static_cast<size_t>(info.firstSlot)] = std::max(1, uses[info.firstSlot]);

  std::vector<std::string> problems;
  std::optional<ProfileFile> file;
  const PhotometryTrouble none;
  for (int n = info.firstSlot; n <= info.lastSlot; ++n) {
    if (uses[static_cast<size_t>(n)] == 0 || model.Slots[n].HasFile()) continue;
    // A file that failed to read leaves its slot empty: the project still names it.
    if (!file) {
      Result<ProfileFile> loaded = model.ProjectFileName.empty()
                                       ? Result<ProfileFile>(ProfileFile())
                                       : ProfileFile::Load(model.ProjectFileName);
      file = loaded ? std::move(loaded.value()) : ProfileFile();
    }
    const std::string stored = file->ReadString("Luminaire" + std::to_string(n), "FileName", "");
    const std::string label(info.label);
    if (!stored.empty())
      problems.push_back(WhyNoPhotometry(n, stored, trouble ? *trouble : none, label));
    else if (single)
      problems.push_back(label + ": " + NoFileForSingleSlot(kind));
    else
      problems.push_back(
          label + ": " +
          TypeWithoutFileMessage(n - info.firstSlot + 1, uses[static_cast<size_t>(n)]));
  }
  return problems;
}

}  // namespace

Status CheckAreaSides(float length, float width) {
  if (!(length > 0.0f))
    return Status::Fail(
        Message::Error(std::string(kLengthNotPositive)).Because(Refusal::AreaNotPositive));
  if (!(width > 0.0f))
    return Status::Fail(
        Message::Error(std::string(kWidthNotPositive)).Because(Refusal::AreaNotPositive));
  return Status::Ok();
}

Status PrepareCalculation(ProjectModel& model, CalcKind kind, const PhotometryTrouble* trouble) {
  if (Status area = AreaRefusal(model, kind); !area) return area;
  if (const std::vector<std::string> problems = PhotometryProblems(model, kind, trouble);
      !problems.empty()) {
    std::string text;
    for (const std::string& line : problems) text += (text.empty() ? "" : "\n") + line;
    return Status::Fail(Message::Error(std::move(text)).Because(Refusal::PhotometryMissing));
  }
  if (kind == CalcKind::Roadway) {
    if (auto refusal = RoadwaySettingsRefusal(model.RoadWay))
      return Status::Fail(std::move(refusal->first));
    Result<PlacementList> generated = GenerateRoadwayPlacements(model.RoadWay);
    if (!generated) return Status::Fail(generated.message());
    model.List(CalcKind::Roadway) = generated.value();
  }
  return Status::Ok();
}

std::vector<std::string> CourtQuestion(const ProjectModel& model, CalcKind kind) {
  std::vector<std::string> asked;
  if (!SportsTypeOfKind(kind) || !model.SportsCalcCBA || model.List(kind).Count < 1) return asked;
  OutdoorCalculationArea(model, kind, [&asked](const std::vector<std::string>& items) {
    asked = items;
    return 0;
  });
  return asked;
}

Result<CalculationResult> RunCalculation(const ProjectModel& model, CalcKind kind, int court,
                                         ProgressSink& progress, int threads,
                                         const std::optional<CalculationQuantity>& quantity) {
  const CalculationQuantity asked = quantity ? *quantity : model.QuantityOf(kind);
  const auto run = [&](const CalculationQuantity& q) {
    if (IsIndoor(kind))
      return RunIndoorSequence(model, kind == CalcKind::IndoorQuick, progress, threads, q);
    OutdoorRequest request;
    request.Kind = kind;
    request.Quantity = q;
    request.ChooseCourt = [court](const std::vector<std::string>&) { return court; };
    return RunOutdoorSequence(model, request, progress, threads);
  };
  Result<CalculationResult> result = run(asked);
  if (!result ||
      (asked.Kind != QuantityKind::Cylindrical && asked.Kind != QuantityKind::CylindricalFourWay))
    return result;
  // The modelling index needs the horizontal illuminance at the same points.
  CalculationQuantity horizontal;
  horizontal.Height = result->PlaneHeight;
  Result<CalculationResult> eh = run(horizontal);
  if (!eh) {
    // No horizontal light at that height refuses nothing of the cylindrical result.
    if (eh.message().reason == Refusal::Cancelled) return eh.message();
    return result;
  }
  result->Modelling = ModellingIndex(*result->Grid, *eh->Grid, result->xCalcs, result->yCalcs);
  return result;
}

}  // namespace veltaro

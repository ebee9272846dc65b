#include "engine/persistence/IsoLuxLevelKeys.h"

#include "engine/diagrams/IsoLuxLevels.h"

namespace veltaro {

namespace {
constexpr const char* kSection = "IsoLuxLevels";
}

void WriteIsoLuxLevels(const ProjectModel& model, ProfileFile& file) {
  file.WriteInteger(kSection, "Mode", static_cast<int>(model.IsoLuxLevels.Mode));
  file.WriteString(kSection, "LuxValues", IsoLuxValuesText(model.IsoLuxLevels.LuxValues));
}

void ReadIsoLuxLevels(const ProfileFile& file, ProjectModel& model) {
  IsoLuxLevelChoice choice;
  const int mode = file.ReadInteger(kSection, "Mode", 0);
  const Result<std::vector<double>> values =
      ParseIsoLuxValues(file.ReadString(kSection, "LuxValues", ""));
  if (values) choice.LuxValues = values.value();
  if (mode == static_cast<int>(IsoLuxLevelMode::RoundValues))
    choice.Mode = IsoLuxLevelMode::RoundValues;
  else if (mode == static_cast<int>(IsoLuxLevelMode::LuxValues) && values)
    choice.Mode = IsoLuxLevelMode::LuxValues;
  model.IsoLuxLevels = choice;
}

}  // namespace veltaro

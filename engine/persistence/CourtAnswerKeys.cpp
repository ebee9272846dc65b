#include "engine/persistence/CourtAnswerKeys.h"

#include <string>

namespace veltaro {

namespace {
constexpr const char* kSection = "PrintCourts";
}

void WriteCourtAnswers(const ProjectModel& model, ProfileFile& file) {
  for (const CalcKindInfo& info : kCalcKinds) {
    const CourtAnswer& a = model.PrintCourtAnswers.Of(info.kind);
    const std::string key(info.listPrefix);
    // An answer forgotten since is written as none, over what an older file may hold.
    if (a.item < 0 && !file.HasKey(kSection, key)) continue;
    file.WriteInteger(kSection, key, a.item < 0 ? -1 : a.item);
    file.WriteString(kSection, key + "Text", a.item < 0 ? std::string() : a.text);
  }
}

void ReadCourtAnswers(const ProfileFile& file, ProjectModel& model) {
  model.PrintCourtAnswers = CourtAnswers{};
  for (const CalcKindInfo& info : kCalcKinds) {
    const std::string key(info.listPrefix);
    CourtAnswer& a = model.PrintCourtAnswers.Of(info.kind);
    a.item = file.ReadInteger(kSection, key, -1);
    a.text = file.ReadString(kSection, key + "Text", "");
    if (a.item < 0) a = CourtAnswer{};
  }
}

}  // namespace veltaro
